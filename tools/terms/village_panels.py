# The village's level-up modal, its review and notification prompts, and the build guide's bubble.

T("UI/Title_VilleLevelUp", "Village level up!", "마을 레벨 업!", "¡El pueblo sube de nivel!",
  "A vila subiu de nível!", "Le village monte de niveau !", "Новый уровень деревни!", "村のレベルアップ！",
  "Dorf aufgestiegen!", "村庄升级！", "村莊升級！", "Köy seviye atladı!")
T("UI/Desc_LevelUpUnlocked", "New buildings you can now get:", "이제 얻을 수 있는 새 건물:",
  "Nuevos edificios disponibles:", "Novos edifícios disponíveis:", "Nouveaux bâtiments disponibles :",
  "Теперь доступны новые здания:", "手に入るようになった新しい建物：", "Neue Gebäude verfügbar:",
  "现在可获得的新建筑：", "現在可獲得的新建築：", "Artık alabileceğin yeni binalar:")
T("UI/Desc_ReviewMessage", "Enjoying your island? Tell us with a rating!",
  "섬 생활이 즐거우신가요? 별점으로 알려 주세요!", "¿Te gusta tu isla? ¡Cuéntanoslo con una valoración!",
  "Está gostando da sua ilha? Conte para nós com uma avaliação!",
  "Vous aimez votre île ? Dites-le-nous avec une note !", "Нравится ваш остров? Поставьте нам оценку!",
  "島の暮らしは楽しいですか？評価で教えてください！", "Gefällt dir deine Insel? Sag es uns mit einer Bewertung!",
  "喜欢你的小岛吗？给我们评个分吧！", "喜歡你的小島嗎？給我們評個分吧！", "Adanı sevdin mi? Bize puan vererek söyle!")
T("UI/Btn_SendReview", "Send", "보내기", "Enviar", "Enviar", "Envoyer", "Отправить", "送信", "Senden", "发送",
  "送出", "Gönder")
T("Village/Title_BuyBuilding", "Get a new building from the pick box!", "뽑기 상자에서 새 건물을 얻으세요!",
  "¡Consigue un edificio nuevo en la caja!", "Pegue um novo edifício na caixa!",
  "Obtenez un nouveau bâtiment dans la boîte !", "Получите новое здание из коробки!",
  "ボックスから新しい建物を手に入れよう！", "Hol dir ein neues Gebäude aus der Box!", "从盒子里获得新建筑吧！",
  "從盒子裡獲得新建築吧！", "Kutudan yeni bir bina al!")
T("UI/Desc_AlarmStatus", "Notifications", "알림", "Notificaciones", "Notificações", "Notifications",
  "Уведомления", "通知", "Benachrichtigungen", "通知", "通知", "Bildirimler")
T("UI/Title_Deny", "Off", "꺼짐", "Desactivadas", "Desativadas", "Désactivées", "Выключены", "オフ", "Aus", "关闭",
  "關閉", "Kapalı")
T("Message/info_PushAlowGuide", "Turn on notifications in your device's settings to hear when buildings are done.",
  "건물이 완성되면 알 수 있도록 기기 설정에서 알림을 켜 주세요.",
  "Activa las notificaciones en los ajustes del dispositivo para saber cuándo terminan tus edificios.",
  "Ative as notificações nas configurações do aparelho para saber quando seus edifícios ficarem prontos.",
  "Activez les notifications dans les réglages de l'appareil pour savoir quand vos bâtiments sont prêts.",
  "Включите уведомления в настройках устройства, чтобы узнавать о готовности зданий.",
  "建物の完成を知らせるため、端末の設定で通知をオンにしてください。",
  "Schalte Benachrichtigungen in den Geräteeinstellungen ein, um zu erfahren, wann Gebäude fertig sind.",
  "请在设备设置中开启通知，以便在建筑完工时收到提醒。", "請在裝置設定中開啟通知，以便在建築完工時收到提醒。",
  "Binaların ne zaman bittiğini öğrenmek için cihaz ayarlarından bildirimleri aç.")
T("UI/Btn_SkipAllow", "Not now", "다음에", "Ahora no", "Agora não", "Plus tard", "Не сейчас", "あとで",
  "Nicht jetzt", "以后再说", "以後再說", "Şimdi değil")
