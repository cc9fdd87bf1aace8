# The world map: its menu, the new-package notice and the six themed packs it shows.

T("UI/Menu_Collection", "Album", "도감", "Álbum", "Álbum", "Album", "Альбом", "図鑑", "Album", "图鉴", "圖鑑", "Albüm")
T("UI/Menu_FriendList", "Friends", "친구", "Amigos", "Amigos", "Amis", "Друзья", "フレンド", "Freunde", "好友", "好友",
  "Dostlar")
T("UI/Menu_Shop", "Shop", "상점", "Tienda", "Loja", "Boutique", "Магазин", "ショップ", "Shop", "商店", "商店", "Mağaza")
T("UI/Menu_PV", "Account", "계정", "Cuenta", "Conta", "Compte", "Аккаунт", "アカウント", "Konto", "账号", "帳號", "Hesap")
T("UI/Title_NewPackage", "New building packs!", "새 건물 패키지!", "¡Nuevos packs de edificios!",
  "Novos pacotes de edifícios!", "Nouveaux packs de bâtiments !", "Новые наборы зданий!", "新しい建物パック!",
  "Neue Gebäudepakete!", "新建筑礼包!", "新建築禮包!", "Yeni bina paketleri!")
T("UI/Desc_NewPackage", "Find them in the shop.", "상점에서 만나 보세요.", "Búscalos en la tienda.",
  "Procure-os na loja.", "Retrouvez-les dans la boutique.", "Ищите их в магазине.", "ショップでチェック!",
  "Jetzt im Shop.", "快去商店看看吧。", "快去商店看看吧。", "Mağazada seni bekliyor.")
T("Shop/Title_BuildingPack1", "Bougainvillea", "부겐빌레아", "Buganvilla", "Buganvília", "Bougainvillier", "Бугенвиллея",
  "ブーゲンビリア", "Bougainvillea", "三角梅", "九重葛", "Begonvil")
T("Shop/Title_BuildingPack2", "Colourful", "알록달록", "Colorido", "Colorido", "Coloré", "Яркий", "カラフル", "Bunt",
  "多彩", "多彩", "Renkli")
T("Shop/Title_BuildingPack3", "Pumpkin", "호박", "Calabaza", "Abóbora", "Citrouille", "Тыква", "かぼちゃ", "Kürbis",
  "南瓜", "南瓜", "Balkabağı")
T("Shop/Title_BuildingPack4", "Lantern", "등불", "Farol", "Lanterna", "Lanterne", "Фонарь", "ランタン", "Laterne",
  "灯笼", "燈籠", "Fener")
T("Shop/Title_BuildingPack5", "Snowy", "눈꽃", "Nevado", "Nevado", "Enneigé", "Снежный", "雪景色", "Verschneit",
  "雪景", "雪景", "Karlı")
T("Shop/Title_BuildingPack6", "Holly", "호랑가시", "Acebo", "Azevinho", "Houx", "Остролист", "ヒイラギ", "Stechpalme",
  "冬青", "冬青", "Çobanpüskülü")
