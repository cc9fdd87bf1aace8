# The village inventory panel: its menu button, filter tabs, cell marks, empty notice and the
# sale confirmation.

T("Inventory/Btn_Inventory", "Inventory", "보관함", "Inventario", "Inventário", "Inventaire", "Склад", "倉庫",
  "Inventar", "仓库", "倉庫", "Envanter")
T("Inventory/Title_Inventory", "My buildings", "내 건물", "Mis edificios", "Minhas construções", "Mes bâtiments",
  "Мои здания", "わたしの建物", "Meine Gebäude", "我的建筑", "我的建築", "Binalarım")
T("Inventory/Tab_All", "All", "전체", "Todo", "Tudo", "Tout", "Все", "すべて", "Alle", "全部", "全部", "Tümü")
T("Inventory/Tab_Type1", "Homes", "주택", "Casas", "Casas", "Maisons", "Дома", "住宅", "Häuser", "住宅", "住宅", "Evler")
T("Inventory/Tab_Type2", "Hotels", "호텔", "Hoteles", "Hotéis", "Hôtels", "Отели", "ホテル", "Hotels", "酒店", "飯店",
  "Oteller")
T("Inventory/Tab_Type3", "Food", "식당", "Comida", "Comida", "Repas", "Еда", "飲食", "Essen", "餐饮", "餐飲", "Yemek")
T("Inventory/Tab_Type4", "Shops", "상점", "Tiendas", "Lojas", "Boutiques", "Магазины", "ショップ", "Läden", "商店",
  "商店", "Dükkanlar")
T("Inventory/Tab_Type5", "Sights", "명소", "Lugares", "Atrações", "Sites", "Места", "名所", "Sehenswert", "地标", "地標",
  "Simgeler")
T("Inventory/Title_BuildAble", "Ready to place", "배치 가능", "Para colocar", "Pronto para colocar", "À placer",
  "Можно поставить", "配置できます", "Bereit", "可放置", "可放置", "Yerleştirilebilir")
T("Inventory/Title_Builded", "Placed", "배치됨", "Colocado", "Colocado", "Placé", "Построено", "配置済み", "Platziert",
  "已放置", "已放置", "Yerleştirildi")
T("Inventory/Desc_Empty", "No buildings of this kind yet. Get new ones from the pick box.",
  "아직 이 종류의 건물이 없습니다. 뽑기 상자에서 새 건물을 얻으세요.",
  "Aún no tienes edificios de este tipo. Consigue nuevos en la caja.",
  "Ainda não há construções deste tipo. Consiga novas na caixa.",
  "Aucun bâtiment de ce type pour l'instant. Trouvez-en dans la boîte.",
  "Зданий такого типа пока нет. Получите новые в окне выбора.",
  "この種類の建物はまだありません。ピックボックスで手に入れましょう。",
  "Noch keine Gebäude dieser Art. Neue gibt es in der Auswahl.",
  "还没有这类建筑。去抽选箱获得新的吧。",
  "還沒有這類建築。去抽選箱獲得新的吧。",
  "Henüz bu türden bina yok. Seçim kutusundan yenilerini al.")
T("Inventory/Title_Sell", "Sell building", "건물 판매", "Vender edificio", "Vender construção", "Vendre le bâtiment",
  "Продать здание", "建物を売る", "Gebäude verkaufen", "出售建筑", "出售建築", "Binayı sat")
T("Inventory/Desc_Sell", "This building leaves your inventory for good. You receive:",
  "이 건물은 보관함에서 영구히 사라집니다. 받는 골드:",
  "Este edificio dejará tu inventario para siempre. Recibes:",
  "Esta construção sai do inventário para sempre. Você recebe:",
  "Ce bâtiment quittera votre inventaire pour toujours. Vous recevez :",
  "Здание навсегда покинет склад. Вы получите:",
  "この建物は倉庫から完全になくなります。受け取るゴールド:",
  "Dieses Gebäude verlässt dein Inventar für immer. Du erhältst:",
  "这座建筑将从仓库中永久移除。你将获得：",
  "這座建築將從倉庫中永久移除。你將獲得：",
  "Bu bina envanterinden kalıcı olarak çıkar. Alacağın:")
T("Inventory/Btn_Sell", "Sell", "판매", "Vender", "Vender", "Vendre", "Продать", "売る", "Verkaufen", "出售", "出售", "Sat")
