# The management panel of a placed building, its bonus detail, and the homestay panels it opens.

T("Building/Title_ViewStatus", "View", "전망", "Vista", "Vista", "Vue", "Вид", "眺め", "Aussicht", "景观", "景觀",
  "Manzara")
T("Building/Title_SurroundBonus", "Neighbours", "이웃", "Vecinos", "Vizinhos", "Voisins", "Соседи", "となり",
  "Nachbarn", "邻居", "鄰居", "Komşular")
T("Building/Title_TotalBonus", "Total bonus", "총 보너스", "Total", "Total", "Bonus total", "Всего", "合計ボーナス",
  "Gesamt", "总加成", "總加成", "Toplam")
T("Building/Btn_BonusDetail", "Details", "상세", "Detalle", "Detalhes", "Détails", "Подробно", "詳細", "Details",
  "详情", "詳情", "Ayrıntı")
T("Building/Title_BonusDetail", "Bonus details", "보너스 상세", "Detalle de bonos", "Detalhes do bônus",
  "Détail des bonus", "Бонусы", "ボーナス詳細", "Bonusdetails", "加成详情", "加成詳情", "Bonus ayrıntısı")
T("Building/Detail_Neighbour", "Neighbours", "이웃", "Vecinos", "Vizinhos", "Voisins", "Соседи", "となり",
  "Nachbarn", "邻居", "鄰居", "Komşular")
T("Building/Detail_View", "View", "전망", "Vista", "Vista", "Vue", "Вид", "眺め", "Aussicht", "景观", "景觀", "Manzara")
T("Building/Detail_Spot", "Spot", "명당", "Lugar", "Local", "Emplacement", "Место", "立地", "Standort", "位置",
  "位置", "Konum")
T("Building/Detail_Landmark", "Landmarks", "랜드마크", "Monumentos", "Monumentos", "Monuments", "Символы",
  "ランドマーク", "Wahrzeichen", "地标", "地標", "Simge yapılar")
T("Building/Detail_Research", "Research", "연구", "Estudios", "Pesquisa", "Recherche", "Исследования", "研究",
  "Forschung", "研究", "研究", "Araştırma")
T("Building/Detail_Special", "Special", "특별", "Especial", "Especial", "Spécial", "Особое", "特別", "Spezial",
  "特殊", "特殊", "Özel")
T("Building/Btn_Homestay", "Homestay", "홈스테이", "Alojar", "Hospedar", "Accueil", "Гости", "ホームステイ",
  "Gäste", "寄宿", "寄宿", "Misafir")
T("Homestay/Title_StayOut", "Staying here:", "머무는 친구:", "Se aloja aquí:", "Hospedado aqui:", "Séjourne ici :",
  "Здесь живёт:", "滞在中の友達:", "Wohnt hier:", "入住的朋友:", "入住的朋友:", "Burada kalıyor:")
T("Homestay/Title_FriendList", "Invite a friend", "친구 초대", "Invitar a un amigo", "Convidar um amigo",
  "Inviter un ami", "Пригласить друга", "友達を招待", "Freund einladen", "邀请好友", "邀請好友", "Arkadaş davet et")
