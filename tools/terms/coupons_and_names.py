# The coupon entry, the nickname editor and the buttons to the game service's own views (forum,
# help desk, news), with the placeholder those views show in this build.
T("UI/Title_Nickname", "Nickname", "닉네임", "Apodo", "Apelido", "Pseudo", "Никнейм", "ニックネーム", "Spitzname",
  "昵称", "暱稱", "Takma ad")
T("UI/Menu_Forum", "Forum", "포럼", "Foro", "Fórum", "Forum", "Форум", "フォーラム", "Forum", "论坛", "論壇", "Forum")
T("Config/Btn_HelpDesk", "Help desk", "고객 센터", "Ayuda", "Suporte", "Assistance", "Поддержка", "サポート",
  "Hilfe", "客服中心", "客服中心", "Destek")
T("Service/Title_Forum", "Forum", "포럼", "Foro", "Fórum", "Forum", "Форум", "フォーラム", "Forum", "论坛", "論壇",
  "Forum")
T("Service/Title_HelpDesk", "Help desk", "고객 센터", "Centro de ayuda", "Central de ajuda", "Assistance",
  "Служба поддержки", "サポート", "Hilfe", "客服中心", "客服中心", "Destek merkezi")
T("Service/Title_Banner", "News", "소식", "Noticias", "Notícias", "Actualités", "Новости", "お知らせ", "Neuigkeiten",
  "公告", "公告", "Haberler")
T("Service/Title_Share", "Share", "공유", "Compartir", "Compartilhar", "Partager", "Поделиться", "共有", "Teilen",
  "分享", "分享", "Paylaş")
T("Service/Desc_Placeholder", "This page comes from the game service.", "이 페이지는 게임 서비스에서 제공됩니다.",
  "Esta página la ofrece el servicio del juego.", "Esta página vem do serviço do jogo.",
  "Cette page provient du service du jeu.", "Эта страница предоставлена игровым сервисом.",
  "このページはゲームサービスから表示されています。", "Diese Seite kommt vom Spieldienst.", "此页面由游戏服务提供。",
  "此頁面由遊戲服務提供。", "Bu sayfa oyun hizmetinden geliyor.")
# The reward popup of a building that came by coupon (or mail).
T("Alert/MailGiftNewBuilding", "You got a new building! It waits in your inventory.",
  "새 건물을 받았습니다! 인벤토리에서 확인하세요.", "¡Has recibido un edificio nuevo! Está en tu inventario.",
  "Você ganhou um novo edifício! Ele está no seu inventário.",
  "Vous avez reçu un nouveau bâtiment ! Il vous attend dans l'inventaire.",
  "Вы получили новое здание! Оно ждёт в инвентаре.", "新しい建物を手に入れました！インベントリにあります。",
  "Du hast ein neues Gebäude erhalten! Es wartet in deinem Inventar.", "你获得了一座新建筑！它在你的库存中。",
  "你獲得了一座新建築！它在你的庫存中。", "Yeni bir bina kazandın! Envanterinde seni bekliyor.")
