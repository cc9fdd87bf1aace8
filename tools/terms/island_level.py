# The island level: the level-up modal and the notices of what a new level opens.

T("UI/Title_IsleLevelUp", "Island level up!", "섬 레벨 업!", "¡La isla sube de nivel!", "A ilha subiu de nível!",
  "L'île monte de niveau !", "Новый уровень острова!", "島のレベルアップ!", "Die Insel steigt auf!", "岛屿升级!",
  "島嶼升級!", "Ada seviye atladı!")
T("UI/Desc_IsleVisitors", "Island visitors", "섬 방문객", "Visitantes de la isla", "Visitantes da ilha",
  "Visiteurs de l'île", "Гости острова", "島の観光客", "Inselbesucher", "岛屿游客", "島嶼遊客", "Ada ziyaretçileri")
T("UI/Title_NewMusicAdded", "New music!", "새로운 음악!", "¡Nueva música!", "Nova música!", "Nouvelle musique !",
  "Новая музыка!", "新しい音楽!", "Neue Musik!", "新音乐!", "新音樂!", "Yeni müzik!")
T("WorldMap/Desc_NewMusic", "A new tune now plays on the island.", "섬에 새로운 곡이 흐릅니다.",
  "Una nueva melodía suena en la isla.", "Uma nova melodia toca na ilha.", "Un nouvel air résonne sur l'île.",
  "На острове звучит новая мелодия.", "島に新しい曲が流れます。", "Auf der Insel spielt ein neues Lied.",
  "岛上响起了新的乐曲。", "島上響起了新的樂曲。", "Adada yeni bir melodi çalıyor.")

T("WorldMap/Title_GrapeFarm", "Vineyard", "포도 농장", "Viñedo", "Vinhedo", "Vignoble", "Виноградник", "ぶどう園",
  "Weinberg", "葡萄园", "葡萄園", "Bağ")
T("WorldMap/Desc_NewSpotFarm", "Harvest grapes for gold, again and again.", "포도를 수확해 골드를 모으세요.",
  "Cosecha uvas y gana oro.", "Colha uvas e ganhe ouro.", "Récoltez du raisin contre de l'or.",
  "Собирайте виноград за золото.", "ぶどうを収穫してゴールドを得よう。", "Ernte Trauben für Gold.",
  "收获葡萄换取金币。", "收穫葡萄換取金幣。", "Üzüm topla, altın kazan.")
T("WorldMap/Title_RecycleCenter", "Recycling centre", "재활용 센터", "Centro de reciclaje", "Centro de reciclagem",
  "Centre de recyclage", "Центр переработки", "リサイクルセンター", "Recyclinghof", "回收中心", "回收中心",
  "Geri dönüşüm merkezi")
T("WorldMap/Desc_NewSpotRecycleCenter", "Take the villages' rubbish away to keep them clean.",
  "마을의 쓰레기를 치워 깨끗하게 유지하세요.", "Retira la basura para mantener limpios los pueblos.",
  "Recolha o lixo para manter as vilas limpas.", "Évacuez les déchets pour garder les villages propres.",
  "Вывозите мусор, чтобы деревни были чистыми.", "ゴミを片付けて村をきれいに保とう。",
  "Bring den Müll weg und halte die Dörfer sauber.", "清理垃圾,保持村庄整洁。", "清理垃圾,保持村莊整潔。",
  "Köyleri temiz tutmak için çöpleri topla.")
T("WorldMap/Title_NewHarbor", "New harbour", "새 항구", "Nuevo puerto", "Novo porto", "Nouveau port", "Новая гавань",
  "新しい港", "Neuer Hafen", "新港口", "新港口", "Yeni liman")
T("WorldMap/Desc_NewSpotNewHarbor", "A bigger harbour brings more visitors.", "큰 항구는 더 많은 방문객을 부릅니다.",
  "Un puerto mayor trae más visitantes.", "Um porto maior traz mais visitantes.",
  "Un plus grand port attire plus de visiteurs.", "Большая гавань привлечёт больше гостей.",
  "大きな港はもっと観光客を呼びます。", "Ein größerer Hafen bringt mehr Besucher.", "更大的港口带来更多游客。",
  "更大的港口帶來更多遊客。", "Büyük liman daha çok ziyaretçi getirir.")
T("WorldMap/Title_LightHouse", "Lighthouse", "등대", "Faro", "Farol", "Phare", "Маяк", "灯台", "Leuchtturm", "灯塔",
  "燈塔", "Deniz feneri")
T("WorldMap/Desc_NewSpotLightHouse", "Call cruise ships full of visitors.", "방문객이 가득한 유람선을 부르세요.",
  "Llama a cruceros llenos de visitantes.", "Chame cruzeiros cheios de visitantes.",
  "Appelez des croisières pleines de visiteurs.", "Зовите круизные лайнеры с гостями.",
  "観光客でいっぱいのクルーズ船を呼ぼう。", "Rufe Kreuzfahrtschiffe voller Besucher.", "召唤满载游客的游轮。",
  "召喚滿載遊客的郵輪。", "Ziyaretçi dolu gemileri çağır.")
T("WorldMap/Title_Airport", "Airport", "공항", "Aeropuerto", "Aeroporto", "Aéroport", "Аэропорт", "空港", "Flughafen",
  "机场", "機場", "Havalimanı")
T("WorldMap/Desc_NewSpotAirport", "Flights bring visitors who stay for a day.", "비행기가 하루 머무는 방문객을 태워 옵니다.",
  "Los vuelos traen visitantes por un día.", "Voos trazem visitantes por um dia.",
  "Les vols amènent des visiteurs pour un jour.", "Рейсы привозят гостей на день.",
  "飛行機が一日滞在する観光客を運びます。", "Flüge bringen Besucher für einen Tag.", "航班带来停留一天的游客。",
  "航班帶來停留一天的遊客。", "Uçuşlar bir günlük ziyaretçi getirir.")
T("WorldMap/Title_RuinAndMuseum", "Ruins and museum", "유적과 박물관", "Ruinas y museo", "Ruínas e museu",
  "Ruines et musée", "Руины и музей", "遺跡と博物館", "Ruinen und Museum", "遗迹与博物馆", "遺跡與博物館",
  "Harabeler ve müze")
T("WorldMap/Desc_NewSpotRuinAndMuseum", "Explore the ruins for runes and grow the museum.",
  "유적을 탐험해 룬을 찾고 박물관을 키우세요.", "Explora ruinas en busca de runas para el museo.",
  "Explore ruínas atrás de runas para o museu.", "Explorez les ruines pour des runes et le musée.",
  "Ищите руны в руинах и развивайте музей.", "遺跡でルーンを探し、博物館を育てよう。",
  "Erkunde Ruinen nach Runen für das Museum.", "探索遗迹寻找符文,发展博物馆。", "探索遺跡尋找符文,發展博物館。",
  "Harabelerde rün ara, müzeyi büyüt.")
T("WorldMap/Title_Lumenta", "Lumenta", "루멘타", "Lumenta", "Lumenta", "Lumenta", "Люмента", "ルメンタ", "Lumenta",
  "卢门塔", "盧門塔", "Lumenta")
T("WorldMap/Desc_NewVilleLumenta", "The beach village of Lumenta is open.", "해변 마을 루멘타가 열렸습니다.",
  "Se abre Lumenta, el pueblo de la playa.", "A vila praiana de Lumenta abriu.",
  "Le village balnéaire de Lumenta ouvre.", "Пляжная деревня Люмента открыта.", "浜辺の村ルメンタが開きました。",
  "Das Stranddorf Lumenta ist offen.", "海滩村庄卢门塔开放了。", "海灘村莊盧門塔開放了。", "Sahil köyü Lumenta açıldı.")
T("WorldMap/Title_Uro", "Uro", "우로", "Uro", "Uro", "Uro", "Уро", "ウロ", "Uro", "乌罗", "烏羅", "Uro")
T("WorldMap/Desc_NewVilleUro", "The castle village of Uro is open.", "성의 마을 우로가 열렸습니다.",
  "Se abre Uro, el pueblo del castillo.", "A vila do castelo, Uro, abriu.", "Le village du château d'Uro ouvre.",
  "Замковая деревня Уро открыта.", "城の村ウロが開きました。", "Das Burgdorf Uro ist offen.", "城堡村庄乌罗开放了。",
  "城堡村莊烏羅開放了。", "Kale köyü Uro açıldı.")
