# The mission list: its screen, its buttons and popups, and one description per mission kind.
# "{0}" stands where the list puts the mission's target (a count, an amount, a percentage or a
# building's name) and only in the kinds that have one.

T("System/AppTitle", "Velmorine", "Velmorine", "Velmorine", "Velmorine", "Velmorine", "Velmorine", "Velmorine",
  "Velmorine", "Velmorine", "Velmorine", "Velmorine")
T("ToDo/Menu_ToDoList", "Missions", "미션", "Misiones", "Missões", "Missions", "Задания", "ミッション", "Missionen",
  "任务", "任務", "Görevler")
T("ToDo/Title_ToDoList", "Missions", "미션", "Misiones", "Missões", "Missions", "Задания", "ミッション", "Missionen",
  "任务", "任務", "Görevler")
T("ToDo/Title_NextMission", "Next mission in", "다음 미션까지", "Próxima misión en", "Próxima missão em",
  "Prochaine mission dans", "Новое задание через", "次のミッションまで", "Nächste Mission in", "下个任务", "下個任務",
  "Sonraki görev")
T("ToDo/Btn_AddToDo", "Add", "추가", "Añadir", "Adicionar", "Ajouter", "Добавить", "追加", "Neu", "添加", "新增", "Ekle")
T("ToDo/Desc_NoMission", "No missions right now.", "지금은 미션이 없어요.", "Ahora no hay misiones.",
  "Nenhuma missão agora.", "Aucune mission pour l'instant.", "Сейчас заданий нет.", "今はミッションがありません。",
  "Gerade keine Missionen.", "暂时没有任务。", "暫時沒有任務。", "Şu an görev yok.")
T("ToDo/Btn_ShortCut", "Go", "이동", "Ir", "Ir", "Aller", "Вперёд", "移動", "Los", "前往", "前往", "Git")
T("ToDo/Btn_Reward", "Claim", "받기", "Cobrar", "Pegar", "Prendre", "Забрать", "受取", "Holen", "领取", "領取", "Al")
T("ToDo/Title_AddToDo", "New mission", "새 미션", "Nueva misión", "Nova missão", "Nouvelle mission", "Новое задание",
  "新しいミッション", "Neue Mission", "新任务", "新任務", "Yeni görev")
T("ToDo/Desc_AddToDo", "Watch a video to get a new mission now.", "영상을 보고 새 미션을 바로 받으세요.",
  "Mira un vídeo para recibir ya una misión nueva.", "Veja um vídeo para ganhar uma nova missão já.",
  "Regardez une vidéo pour obtenir une mission tout de suite.", "Посмотрите видео и получите задание сразу.",
  "動画を見て\n新しいミッションをすぐ受け取ろう。", "Sieh ein Video und erhalte sofort eine neue Mission.",
  "观看视频，立即获得新任务。", "觀看影片，立即獲得新任務。", "Hemen yeni görev için bir video izle.")
T("ToDo/Btn_WatchAd", "Watch video", "영상 보기", "Ver vídeo", "Ver vídeo", "Voir la vidéo", "Смотреть", "動画を見る",
  "Video ansehen", "观看视频", "觀看影片", "Video izle")
T("ToDo/Title_Reward", "Reward", "보상", "Premio", "Prêmio", "Récompense", "Награда", "報酬", "Belohnung", "奖励",
  "獎勵", "Ödül")
T("ToDo/Btn_Confirm", "OK", "확인", "Aceptar", "OK", "OK", "ОК", "OK", "OK", "确定", "確定", "Tamam")

# ---- One description per drawn mission kind
T("ToDo/index_0001", "Get {0} residence(s).", "주택 {0}개 획득", "Consigue {0} residencia(s).",
  "Obtenha {0} residência(s).", "Obtenez {0} résidence(s).", "Получите жильё: {0}.", "住宅を{0}個入手",
  "Erhalte {0} Wohnhaus/-häuser.", "获得{0}个住宅", "獲得{0}個住宅", "{0} konut edin.")
T("ToDo/index_0002", "Get {0} hotel(s).", "호텔 {0}개 획득", "Consigue {0} hotel(es).", "Obtenha {0} hotel(éis).",
  "Obtenez {0} hôtel(s).", "Получите отели: {0}.", "ホテルを{0}個入手", "Erhalte {0} Hotel(s).", "获得{0}个酒店",
  "獲得{0}個飯店", "{0} otel edin.")
T("ToDo/index_0003", "Get {0} restaurant(s).", "레스토랑 {0}개 획득", "Consigue {0} restaurante(s).",
  "Obtenha {0} restaurante(s).", "Obtenez {0} restaurant(s).", "Получите рестораны: {0}.", "レストランを{0}個入手",
  "Erhalte {0} Restaurant(s).", "获得{0}个餐厅", "獲得{0}個餐廳", "{0} restoran edin.")
T("ToDo/index_0004", "Get {0} shop(s).", "쇼핑 {0}개 획득", "Consigue {0} tienda(s).", "Obtenha {0} loja(s).",
  "Obtenez {0} boutique(s).", "Получите магазины: {0}.", "ショッピングを{0}個入手", "Erhalte {0} Laden/Läden.",
  "获得{0}个购物建筑", "獲得{0}個購物建築", "{0} dükkân edin.")
T("ToDo/index_0005", "Get {0} landmark(s).", "랜드마크 {0}개 획득", "Consigue {0} monumento(s).",
  "Obtenha {0} monumento(s).", "Obtenez {0} monument(s).", "Получите символы: {0}.", "ランドマークを{0}個入手",
  "Erhalte {0} Wahrzeichen.", "获得{0}个地标", "獲得{0}個地標", "{0} simge yapı edin.")
T("ToDo/index_0006", "Build a residence in this village.", "이 마을에 주택 건설", "Construye una residencia aquí.",
  "Construa uma residência aqui.", "Construisez une résidence ici.", "Постройте жильё в деревне.",
  "この村に住宅を建てる", "Baue hier ein Wohnhaus.", "在此村庄建造住宅", "在此村莊建造住宅", "Buraya konut inşa et.")
T("ToDo/index_0007", "Build a hotel in this village.", "이 마을에 호텔 건설", "Construye un hotel aquí.",
  "Construa um hotel aqui.", "Construisez un hôtel ici.", "Постройте отель в деревне.", "この村にホテルを建てる",
  "Baue hier ein Hotel.", "在此村庄建造酒店", "在此村莊建造飯店", "Buraya otel inşa et.")
T("ToDo/index_0008", "Build a restaurant in this village.", "이 마을에 레스토랑 건설",
  "Construye un restaurante aquí.", "Construa um restaurante aqui.", "Construisez un restaurant ici.",
  "Постройте ресторан в деревне.", "この村にレストランを建てる", "Baue hier ein Restaurant.", "在此村庄建造餐厅",
  "在此村莊建造餐廳", "Buraya restoran inşa et.")
T("ToDo/index_0009", "Build a shop in this village.", "이 마을에 쇼핑 건설", "Construye una tienda aquí.",
  "Construa uma loja aqui.", "Construisez une boutique ici.", "Постройте магазин в деревне.",
  "この村にショッピングを建てる", "Baue hier einen Laden.", "在此村庄建造购物建筑", "在此村莊建造購物建築",
  "Buraya dükkân inşa et.")
T("ToDo/index_0010", "Build a landmark in this village.", "이 마을에 랜드마크 건설",
  "Construye un monumento aquí.", "Construa um monumento aqui.", "Construisez un monument ici.",
  "Постройте символ в деревне.", "この村にランドマークを建てる", "Baue hier ein Wahrzeichen.", "在此村庄建造地标",
  "在此村莊建造地標", "Buraya simge yapı inşa et.")
T("ToDo/index_0011", "Upgrade buildings {0} times.", "건물 업그레이드 {0}회", "Mejora edificios {0} veces.",
  "Melhore prédios {0} vezes.", "Améliorez des bâtiments {0} fois.", "Улучшите здания {0} раз.",
  "建物を{0}回アップグレード", "Verbessere Gebäude {0}-mal.", "升级建筑{0}次", "升級建築{0}次",
  "Binaları {0} kez yükselt.")
T("ToDo/index_0012", "Clear garbage {0} times.", "쓰레기 치우기 {0}회", "Recoge basura {0} veces.",
  "Recolha lixo {0} vezes.", "Ramassez les déchets {0} fois.", "Уберите мусор {0} раз.", "ゴミを{0}回片付ける",
  "Räume {0}-mal Müll weg.", "清理垃圾{0}次", "清理垃圾{0}次", "{0} kez çöp topla.")
T("ToDo/index_0013", "Hold a festival in this village.", "이 마을에서 축제 열기", "Celebra una fiesta aquí.",
  "Faça um festival aqui.", "Organisez une fête ici.", "Проведите праздник.", "この村で祭りを開く",
  "Feiere hier ein Fest.", "在此村庄举办节日", "在此村莊舉辦節慶", "Burada festival düzenle.")
T("ToDo/index_0014", "Earn {0} gold.", "골드 {0} 벌기", "Gana {0} de oro.", "Ganhe {0} de ouro.",
  "Gagnez {0} pièces d'or.", "Заработайте {0} золота.", "ゴールドを{0}稼ぐ", "Verdiene {0} Gold.", "赚取{0}金币",
  "賺取{0}金幣", "{0} altın kazan.")
T("ToDo/index_0015", "Raise the village's view to {0}%.", "마을 전망 {0}% 달성", "Sube la vista al {0}%.",
  "Eleve a vista para {0}%.", "Portez la vue à {0} %.", "Поднимите вид до {0}%.", "村の眺めを{0}%にする",
  "Bring die Aussicht auf {0} %.", "村庄景观达到{0}%", "村莊景觀達到{0}%", "Manzarayı %{0} yap.")
T("ToDo/index_0016", "Raise the village's food to {0}%.", "마을 음식 {0}% 달성", "Sube la comida al {0}%.",
  "Eleve a comida para {0}%.", "Portez la nourriture à {0} %.", "Поднимите еду до {0}%.", "村の食事を{0}%にする",
  "Bring das Essen auf {0} %.", "村庄饮食达到{0}%", "村莊飲食達到{0}%", "Yemeği %{0} yap.")
T("ToDo/index_0017", "Collect {0} carrot balloons.", "당근 풍선 {0}개 모으기", "Recoge {0} globos de zanahoria.",
  "Colete {0} balões de cenoura.", "Ramassez {0} ballons carotte.", "Соберите {0} морковных шаров.",
  "ニンジン風船を{0}個集める", "Sammle {0} Karottenballons.", "收集{0}个胡萝卜气球", "收集{0}個胡蘿蔔氣球",
  "{0} havuç balonu topla.")
T("ToDo/index_0018", "Collect {0} cocktail balloons.", "칵테일 풍선 {0}개 모으기", "Recoge {0} globos de cóctel.",
  "Colete {0} balões de coquetel.", "Ramassez {0} ballons cocktail.", "Соберите {0} коктейльных шаров.",
  "カクテル風船を{0}個集める", "Sammle {0} Cocktailballons.", "收集{0}个鸡尾酒气球", "收集{0}個雞尾酒氣球",
  "{0} kokteyl balonu topla.")
T("ToDo/index_0019", "Collect {0} sunset balloons.", "노을 풍선 {0}개 모으기", "Recoge {0} globos de ocaso.",
  "Colete {0} balões de pôr do sol.", "Ramassez {0} ballons couchant.", "Соберите {0} закатных шаров.",
  "夕焼け風船を{0}個集める", "Sammle {0} Abendballons.", "收集{0}个夕阳气球", "收集{0}個夕陽氣球",
  "{0} gün batımı balonu topla.")
T("ToDo/index_0020", "Raise the donkey road to level {0}.", "당나귀 길 레벨 {0} 달성",
  "Sube el camino del burro al nivel {0}.", "Eleve a trilha do burro ao nível {0}.",
  "Montez le chemin de l'âne au niveau {0}.", "Ослиная тропа: уровень {0}.", "ロバの道をレベル{0}にする",
  "Eselweg auf Stufe {0} bringen.", "驴道升到{0}级", "驢道升到{0}級", "Eşek yolunu {0}. seviyeye çıkar.")
T("ToDo/index_0021", "Raise the parasol to level {0}.", "파라솔 레벨 {0} 달성", "Sube la sombrilla al nivel {0}.",
  "Eleve o guarda-sol ao nível {0}.", "Montez le parasol au niveau {0}.", "Зонтик: уровень {0}.",
  "パラソルをレベル{0}にする", "Sonnenschirm auf Stufe {0} bringen.", "遮阳伞升到{0}级", "遮陽傘升到{0}級",
  "Şemsiyeyi {0}. seviyeye çıkar.")
T("ToDo/index_0022", "Raise the old castle to level {0}.", "옛 성 레벨 {0} 달성",
  "Sube el castillo viejo al nivel {0}.", "Eleve o castelo antigo ao nível {0}.",
  "Montez le vieux château au niveau {0}.", "Старый замок: уровень {0}.", "古城をレベル{0}にする",
  "Alte Burg auf Stufe {0} bringen.", "古堡升到{0}级", "古堡升到{0}級", "Eski kaleyi {0}. seviyeye çıkar.")
T("ToDo/index_0023", "Harvest the farm {0} times.", "농장 수확 {0}회", "Cosecha la granja {0} veces.",
  "Colha a fazenda {0} vezes.", "Récoltez la ferme {0} fois.", "Соберите урожай {0} раз.", "農場を{0}回収穫",
  "Ernte {0}-mal den Hof.", "收获农场{0}次", "收穫農場{0}次", "Çiftliği {0} kez hasat et.")
T("ToDo/index_0024", "Collect lava at the quarry {0} times.", "채석장 용암 {0}회 채집",
  "Recoge lava en la cantera {0} veces.", "Colete lava na pedreira {0} vezes.",
  "Récoltez la lave {0} fois.", "Соберите лаву {0} раз.", "採石場で溶岩を{0}回集める",
  "Sammle {0}-mal Lava im Steinbruch.", "在采石场采集熔岩{0}次", "在採石場採集熔岩{0}次",
  "Ocakta {0} kez lav topla.")
T("ToDo/index_0025", "Recycle garbage {0} times.", "쓰레기 재활용 {0}회", "Recicla basura {0} veces.",
  "Recicle lixo {0} vezes.", "Recyclez les déchets {0} fois.", "Переработайте мусор {0} раз.",
  "ゴミを{0}回リサイクル", "Recycle {0}-mal Müll.", "回收垃圾{0}次", "回收垃圾{0}次", "{0} kez çöp dönüştür.")
T("ToDo/index_0026", "Call {0} cruise(s) at the lighthouse.", "등대에서 크루즈 {0}회 부르기",
  "Llama {0} crucero(s) en el faro.", "Chame {0} cruzeiro(s) no farol.", "Appelez {0} croisière(s) au phare.",
  "Вызовите круизы у маяка: {0}.", "灯台でクルーズを{0}回呼ぶ", "Rufe {0} Kreuzfahrt(en) am Leuchtturm.",
  "在灯塔召唤{0}次游轮", "在燈塔召喚{0}次郵輪", "Fenerde {0} kez gemi çağır.")
T("ToDo/index_0027", "Welcome {0} flight(s) at the airport.", "공항에서 항공편 {0}회 받기",
  "Recibe {0} vuelo(s) en el aeropuerto.", "Receba {0} voo(s) no aeroporto.",
  "Accueillez {0} vol(s) à l'aéroport.", "Примите рейсы: {0}.", "空港で便を{0}回迎える",
  "Empfange {0} Flug/Flüge am Flughafen.", "在机场迎接{0}个航班", "在機場迎接{0}個航班",
  "Havalimanında {0} uçuş karşıla.")
T("ToDo/index_0028", "Start {0} ruin exploration(s).", "유적 탐사 {0}회 시작", "Explora {0} ruina(s).",
  "Explore {0} ruína(s).", "Explorez {0} ruine(s).", "Исследуйте руины: {0}.", "遺跡探索を{0}回始める",
  "Erkunde {0} Ruine(n).", "开始{0}次遗迹探索", "開始{0}次遺跡探索", "{0} kez harabe keşfet.")
T("ToDo/index_0029", "Raise the recycling facility to level {0}.", "재활용 시설 레벨 {0} 달성",
  "Sube el reciclaje al nivel {0}.", "Eleve a reciclagem ao nível {0}.", "Montez le recyclage au niveau {0}.",
  "Переработка: уровень {0}.", "リサイクル施設をレベル{0}にする", "Recycling auf Stufe {0} bringen.",
  "回收站升到{0}级", "回收站升到{0}級", "Geri dönüşümü {0}. seviyeye çıkar.")
T("ToDo/index_0030", "Raise the harbour to level {0}.", "항구 레벨 {0} 달성", "Sube el puerto al nivel {0}.",
  "Eleve o porto ao nível {0}.", "Montez le port au niveau {0}.", "Гавань: уровень {0}.", "港をレベル{0}にする",
  "Hafen auf Stufe {0} bringen.", "港口升到{0}级", "港口升到{0}級", "Limanı {0}. seviyeye çıkar.")
T("ToDo/index_0031", "Raise the airport to level {0}.", "공항 레벨 {0} 달성", "Sube el aeropuerto al nivel {0}.",
  "Eleve o aeroporto ao nível {0}.", "Montez l'aéroport au niveau {0}.", "Аэропорт: уровень {0}.",
  "空港をレベル{0}にする", "Flughafen auf Stufe {0} bringen.", "机场升到{0}级", "機場升到{0}級",
  "Havalimanını {0}. seviyeye çıkar.")
T("ToDo/index_0032", "Find a building you have never had.", "처음 보는 건물 얻기", "Consigue un edificio nuevo.",
  "Ganhe um prédio inédito.", "Obtenez un bâtiment inédit.", "Получите новое здание.", "初めての建物を入手",
  "Erhalte ein neues Gebäude.", "获得一座新建筑", "獲得一座新建築", "Yeni bir bina edin.")
T("ToDo/index_0033", "Get another {0}.", "{0} 하나 더 얻기", "Consigue otro {0}.", "Ganhe outro {0}.",
  "Obtenez un autre {0}.", "Получите ещё: {0}.", "{0}をもう1つ入手", "Erhalte noch ein {0}.", "再获得一个{0}",
  "再獲得一個{0}", "Bir {0} daha edin.")
T("ToDo/index_0034", "Visit the shop.", "상점 방문", "Visita la tienda.", "Visite a loja.", "Visitez la boutique.",
  "Загляните в лавку.", "ショップを訪れる", "Besuche den Shop.", "逛逛商店", "逛逛商店", "Mağazayı ziyaret et.")
T("ToDo/index_0035", "Take a photo of this village.", "이 마을 사진 찍기", "Haz una foto de este pueblo.",
  "Tire uma foto desta vila.", "Photographiez ce village.", "Сфотографируйте деревню.", "この村の写真を撮る",
  "Fotografiere dieses Dorf.", "为此村庄拍照", "為此村莊拍照", "Bu köyün fotoğrafını çek.")
T("ToDo/index_0036", "Share your invite code.", "초대 코드 공유", "Comparte tu código.", "Compartilhe seu código.",
  "Partagez votre code.", "Поделитесь кодом.", "招待コードを共有", "Teile deinen Einladungscode.", "分享邀请码",
  "分享邀請碼", "Davet kodunu paylaş.")
T("ToDo/index_0037", "Check the shop's offers.", "상점 혜택 보기", "Mira las ofertas.", "Veja as ofertas.",
  "Voyez les offres.", "Посмотрите предложения.", "ショップのお得を見る", "Sieh dir die Angebote an.",
  "查看商店优惠", "查看商店優惠", "Fırsatlara göz at.")
T("ToDo/index_0038", "Watch {0} videos.", "영상 {0}회 시청", "Mira {0} vídeos.", "Veja {0} vídeos.",
  "Regardez {0} vidéos.", "Посмотрите видео: {0}.", "動画を{0}回見る", "Sieh {0} Videos.", "观看{0}个视频",
  "觀看{0}個影片", "{0} video izle.")

# ---- Alarms: conditions of the game the player should look at (no reward)
for kind, pct in ((1001, "90"), (1002, "80"), (1003, "70")):
    T("ToDo/index_%04d" % kind, "The view fell below " + pct + "%.", "전망이 " + pct + "% 아래로 떨어졌어요.",
      "La vista bajó del " + pct + "%.", "A vista caiu abaixo de " + pct + "%.", "La vue est sous " + pct + " %.",
      "Вид ниже " + pct + "%.", "眺めが" + pct + "%を下回りました。", "Die Aussicht liegt unter " + pct + " %.",
      "景观低于" + pct + "%。", "景觀低於" + pct + "%。", "Manzara %" + pct + " altına düştü.")
for kind, pct in ((1006, "90"), (1007, "80"), (1008, "70")):
    T("ToDo/index_%04d" % kind, "Food fell below " + pct + "%.", "음식이 " + pct + "% 아래로 떨어졌어요.",
      "La comida bajó del " + pct + "%.", "A comida caiu abaixo de " + pct + "%.",
      "La nourriture est sous " + pct + " %.", "Еда ниже " + pct + "%.", "食事が" + pct + "%を下回りました。",
      "Das Essen liegt unter " + pct + " %.", "饮食低于" + pct + "%。", "飲食低於" + pct + "%。",
      "Yemek %" + pct + " altına düştü.")
for kind, pct in ((1011, "90"), (1012, "80"), (1013, "70")):
    T("ToDo/index_%04d" % kind, "Cleanliness fell below " + pct + "%.", "청결도가 " + pct + "% 아래로 떨어졌어요.",
      "La limpieza bajó del " + pct + "%.", "A limpeza caiu abaixo de " + pct + "%.",
      "La propreté est sous " + pct + " %.", "Чистота ниже " + pct + "%.", "清潔さが" + pct + "%を下回りました。",
      "Die Sauberkeit liegt unter " + pct + " %.", "清洁度低于" + pct + "%。", "清潔度低於" + pct + "%。",
      "Temizlik %" + pct + " altına düştü.")
T("ToDo/index_1016", "The recycling facility is filling up.", "재활용 시설이 차고 있어요.",
  "El reciclaje se está llenando.", "A reciclagem está enchendo.", "Le recyclage se remplit.",
  "Переработка почти полна.", "リサイクル施設が満杯に近づいています。", "Das Recycling füllt sich.", "回收站快满了。",
  "回收站快滿了。", "Geri dönüşüm doluyor.")
T("ToDo/index_1017", "The recycling facility is full.", "재활용 시설이 가득 찼어요.", "El reciclaje está lleno.",
  "A reciclagem está cheia.", "Le recyclage est plein.", "Переработка заполнена.", "リサイクル施設が満杯です。",
  "Das Recycling ist voll.", "回收站满了。", "回收站滿了。", "Geri dönüşüm dolu.")
T("ToDo/index_1018", "Lots of garbage came in: recycle it.", "쓰레기가 많이 들어왔어요.\n재활용하세요.",
  "Llegó mucha basura: recíclala.", "Chegou muito lixo: recicle.", "Beaucoup de déchets : recyclez.",
  "Много мусора: переработайте.", "ゴミがたくさん来ました。\nリサイクルしよう。", "Viel Müll kam an: recyceln!",
  "来了很多垃圾，快回收吧。", "來了很多垃圾，快回收吧。", "Çok çöp geldi: dönüştür.")
T("ToDo/index_1031", "The donkey road is open!", "당나귀 길이 열렸어요!", "¡Se abrió el camino del burro!",
  "A trilha do burro abriu!", "Le chemin de l'âne est ouvert !", "Ослиная тропа открыта!", "ロバの道が開きました！",
  "Der Eselweg ist offen!", "驴道开放了！", "驢道開放了！", "Eşek yolu açıldı!")
T("ToDo/index_1032", "The cathedral is open!", "성당이 열렸어요!", "¡Se abrió la catedral!", "A catedral abriu!",
  "La cathédrale est ouverte !", "Собор открыт!", "大聖堂が開きました！", "Die Kathedrale ist offen!", "大教堂开放了！",
  "大教堂開放了！", "Katedral açıldı!")
T("ToDo/index_1033", "The cable car is open!", "케이블카가 열렸어요!", "¡Se abrió el teleférico!",
  "O teleférico abriu!", "Le téléphérique est ouvert !", "Канатная дорога открыта!", "ロープウェイが開きました！",
  "Die Seilbahn ist offen!", "缆车开放了！", "纜車開放了！", "Teleferik açıldı!")
T("ToDo/index_1034", "The harbour is open on the island!", "섬에 항구가 열렸어요!", "¡Se abrió el puerto!",
  "O porto abriu!", "Le port est ouvert !", "Гавань открыта!", "島に港が開きました！", "Der Hafen ist offen!",
  "岛上的港口开放了！", "島上的港口開放了！", "Liman açıldı!")
T("ToDo/index_1035", "The lighthouse is open on the island!", "섬에 등대가 열렸어요!", "¡Se abrió el faro!",
  "O farol abriu!", "Le phare est ouvert !", "Маяк открыт!", "島に灯台が開きました！", "Der Leuchtturm ist offen!",
  "岛上的灯塔开放了！", "島上的燈塔開放了！", "Deniz feneri açıldı!")
T("ToDo/index_1036", "The airport is open on the island!", "섬에 공항이 열렸어요!", "¡Se abrió el aeropuerto!",
  "O aeroporto abriu!", "L'aéroport est ouvert !", "Аэропорт открыт!", "島に空港が開きました！",
  "Der Flughafen ist offen!", "岛上的机场开放了！", "島上的機場開放了！", "Havalimanı açıldı!")
