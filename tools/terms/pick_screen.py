# The village's pick box screen and the detail card of one of its slots.

T("Pick/Btn_PickBox", "Pick Box", "뽑기 상자", "Caja", "Caixa", "Boîte", "Выбор", "ピックボックス", "Auswahl",
  "抽选箱", "抽選箱", "Seçim Kutusu")
T("Pick/Title_PickBox", "Pick Box", "뽑기 상자", "Caja de edificios", "Caixa de construções", "Boîte à bâtiments",
  "Выбор зданий", "ピックボックス", "Gebäudeauswahl", "建筑抽选箱", "建築抽選箱", "Bina Seçim Kutusu")
T("Pick/Desc_PickBox", "Three buildings for gold, one for Mati. A new offer comes with time.",
  "골드로 건물 세 개, 마티로 하나. 시간이 지나면 새로 바뀝니다.",
  "Tres edificios por oro y uno por Mati. Con el tiempo llega una oferta nueva.",
  "Três construções por ouro e uma por Mati. Com o tempo chega uma nova oferta.",
  "Trois bâtiments contre de l'or, un contre des Mati. Une nouvelle offre arrive avec le temps.",
  "Три здания за золото, одно за мати. Со временем появится новое предложение.",
  "ゴールドで3つ、マティで1つ。時間がたつと新しい品ぞろえになります。",
  "Drei Gebäude für Gold, eines für Mati. Mit der Zeit kommt ein neues Angebot.",
  "三座建筑用金币购买，一座用玛蒂购买。过一段时间会刷新。",
  "三座建築用金幣購買，一座用瑪蒂購買。過一段時間會刷新。",
  "Üç bina altınla, biri Mati ile. Zamanla yeni bir teklif gelir.")
T("Pick/Desc_PickBoxInfo", "Tap a card to see its building. Buy it, then place it on a free tile.",
  "카드를 누르면 건물을 볼 수 있습니다. 구매한 뒤 빈 땅에 지으세요.",
  "Toca una carta para ver su edificio. Cómpralo y colócalo en una casilla libre.",
  "Toque em uma carta para ver a construção. Compre e coloque em um espaço livre.",
  "Touchez une carte pour voir son bâtiment. Achetez-le, puis placez-le sur une case libre.",
  "Нажмите на карточку, чтобы увидеть здание. Купите его и поставьте на свободный участок.",
  "カードをタップすると建物が見られます。買ったら空いている土地に建てましょう。",
  "Tippe auf eine Karte, um ihr Gebäude zu sehen. Kaufe es und stelle es auf ein freies Feld.",
  "点击卡片查看建筑。购买后放到空地上。",
  "點擊卡片查看建築。購買後放到空地上。",
  "Binasını görmek için bir karta dokun. Satın al ve boş bir araziye yerleştir.")
T("Pick/Title_Reroll", "New offer now", "지금 새로 뽑기", "Nueva oferta ya", "Nova oferta agora",
  "Nouvelle offre", "Новое предложение", "今すぐ入れ替え", "Neues Angebot", "立即刷新", "立即刷新", "Hemen yenile")
T("Pick/Title_Rare", "Rare", "레어", "Raro", "Raro", "Rare", "Редкое", "レア", "Selten", "稀有", "稀有", "Nadir")
T("Pick/Title_Holy", "Holy", "신성", "Sagrado", "Sagrado", "Sacré", "Святое", "ホーリー", "Heilig", "神圣", "神聖",
  "Kutsal")
T("Pick/Title_RareBuilding", "Rare building", "레어 건물", "Edificio raro", "Construção rara", "Bâtiment rare",
  "Редкое здание", "レアな建物", "Seltenes Gebäude", "稀有建筑", "稀有建築", "Nadir bina")
T("Pick/Title_HolyBuilding", "Holy building", "신성한 건물", "Edificio sagrado", "Construção sagrada",
  "Bâtiment sacré", "Святое здание", "ホーリーな建物", "Heiliges Gebäude", "神圣建筑", "神聖建築", "Kutsal bina")
T("Pick/Title_Bonus", "Neighbour bonus", "이웃 보너스", "Bonificación de vecinos", "Bônus de vizinhos",
  "Bonus de voisinage", "Бонус соседей", "となりボーナス", "Nachbarbonus", "邻居加成", "鄰居加成", "Komşu bonusu")
T("Pick/Title_Score", "Score", "점수", "Puntos", "Pontos", "Score", "Очки", "スコア", "Punkte", "分数", "分數", "Puan")
T("Pick/Title_Height", "Height", "높이", "Altura", "Altura", "Hauteur", "Высота", "高さ", "Höhe", "高度", "高度",
  "Yükseklik")
T("Pick/Title_Workers", "Workers", "일꾼", "Obreros", "Operários", "Ouvriers", "Рабочие", "作業員", "Arbeiter",
  "工人", "工人", "İşçiler")
T("Pick/Title_Beds", "Beds", "침대", "Camas", "Camas", "Lits", "Кровати", "ベッド", "Betten", "床位", "床位",
  "Yataklar")
T("Pick/Title_Food", "Food", "음식", "Comida", "Comida", "Repas", "Еда", "料理", "Essen", "食物", "食物", "Yemek")
T("Pick/Title_Gold", "Gold", "골드", "Oro", "Ouro", "Or", "Золото", "ゴールド", "Gold", "金币", "金幣", "Altın")
T("Pick/Title_Interval", "Every", "주기", "Cada", "A cada", "Toutes les", "Каждые", "間隔", "Alle", "每隔", "每隔",
  "Her")
