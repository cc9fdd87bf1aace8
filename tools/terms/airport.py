# The airport's modal: its tabs, the arrival slots, the departures list and the flight information.

T("Airport/Tab_Arrivals", "Arrivals", "도착", "Llegadas", "Chegadas", "Arrivées", "Прилёт", "到着", "Ankunft",
  "到达", "抵達", "Gelen")
T("Airport/Tab_Departures", "Departures", "출발", "Salidas", "Partidas", "Départs", "Вылет", "出発", "Abflug",
  "出发", "出發", "Giden")
T("Airport/Tab_FlightInfo", "Flights", "항공편", "Vuelos", "Voos", "Vols", "Рейсы", "フライト", "Flüge",
  "航班", "航班", "Uçuşlar")
T("Airport/Btn_Accept", "Accept", "수락", "Aceptar", "Aceitar", "Accepter", "Принять", "受け入れる", "Annehmen",
  "接受", "接受", "Kabul et")
T("Airport/Text_Accepted", "Waiting for the next arrival", "다음 도착을 기다리는 중", "Esperando la próxima llegada",
  "Aguardando a próxima chegada", "En attente de la prochaine arrivée", "Ждём следующий прилёт", "次の到着を待っています",
  "Wartet auf die nächste Ankunft", "等待下一班到达", "等待下一班抵達", "Sonraki geliş bekleniyor")
T("Airport/Text_SlotLocked", "Opens at airport", "공항 레벨 도달 시 개방", "Se abre con el aeropuerto",
  "Abre com o aeroporto", "S'ouvre à l'aéroport", "Откроется на уровне", "空港レベルで開放", "Öffnet ab Flughafen",
  "机场等级开放", "機場等級開放", "Havalimanı seviyesi")
T("Airport/Text_NextArrival", "Next arrival in", "다음 도착까지", "Próxima llegada en", "Próxima chegada em",
  "Prochaine arrivée dans", "Следующий прилёт через", "次の到着まで", "Nächste Ankunft in", "下一班到达", "下一班抵達",
  "Sonraki geliş")
T("Airport/Text_Listed", "Flights on the island", "섬에 머무는 항공편", "Vuelos en la isla", "Voos na ilha",
  "Vols sur l'île", "Рейсы на острове", "島にいるフライト", "Flüge auf der Insel", "岛上的航班", "島上的航班",
  "Adadaki uçuşlar")
T("Airport/Text_GradeLocked", "Revealed at airport", "공항 레벨 도달 시 공개", "Se revela con el aeropuerto",
  "Revelado com o aeroporto", "Révélé à l'aéroport", "Откроется на уровне", "空港レベルで公開", "Sichtbar ab Flughafen",
  "机场等级公开", "機場等級公開", "Havalimanı seviyesi")
T("Airport/Text_Interval", "Arrival interval", "도착 간격", "Intervalo de llegada", "Intervalo de chegada",
  "Intervalle d'arrivée", "Интервал прилёта", "到着間隔", "Ankunftsabstand", "到达间隔", "抵達間隔", "Geliş aralığı")
