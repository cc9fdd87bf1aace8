# The building information and placement panels of a village.

T("Building/Btn_Build", "Build", "건설", "Construir", "Construir", "Construire", "Построить", "建てる", "Bauen",
  "建造", "建造", "İnşa et")
T("Building/Btn_Sell", "Sell", "판매", "Vender", "Vender", "Vendre", "Продать", "売る", "Verkaufen", "出售", "出售",
  "Sat")
T("Building/Title_BuildCost", "Building cost", "건설 비용", "Coste de construcción", "Custo de construção",
  "Coût de construction", "Стоимость постройки", "建設コスト", "Baukosten", "建造费用", "建造費用", "İnşa maliyeti")
T("Building/Title_BuildTime", "Time", "시간", "Tiempo", "Tempo", "Durée", "Время", "時間", "Dauer", "时间", "時間",
  "Süre")
T("Building/Title_Lava", "Lava", "용암석", "Lava", "Lava", "Lave", "Лава", "溶岩石", "Lava", "熔岩石", "熔岩石", "Lav")
