# The map's recharging spots: the lava quarry's name, the three spot modals and the clean-up dialog.

T("WorldMap/Title_LavaQuarry", "Lava quarry", "용암 채석장", "Cantera de lava", "Pedreira de lava",
  "Carrière de lave", "Лавовый карьер", "溶岩採石場", "Lavabruch", "熔岩采石场", "熔岩採石場", "Lav ocağı")
T("WorldMap/Desc_SpotFarm", "Harvest the vineyard for gold. The grapes grow back over time.",
  "포도밭을 수확해 골드를 얻으세요. 포도는 시간이 지나면 다시 자랍니다.",
  "Cosecha el viñedo para ganar oro. Las uvas vuelven a crecer con el tiempo.",
  "Colha o vinhedo para ganhar ouro. As uvas voltam a crescer com o tempo.",
  "Récoltez le vignoble contre de l'or. Le raisin repousse avec le temps.",
  "Собирайте урожай винограда за золото. Со временем он вырастает снова.",
  "ぶどう園を収穫してゴールドを得よう。ぶどうは時間がたつとまた実ります。",
  "Ernte den Weinberg für Gold. Die Trauben wachsen mit der Zeit nach.",
  "收获葡萄园来获得金币。葡萄会随时间重新长出。", "收穫葡萄園來獲得金幣。葡萄會隨時間重新長出。",
  "Altın için bağı hasat et. Üzümler zamanla yeniden büyür.")
T("WorldMap/Desc_SpotLava", "Collect lava stone while you hold less than 170 lava. New stone surfaces over time.",
  "용암이 170 미만일 때 용암석을 캘 수 있어요. 시간이 지나면 새 용암석이 올라옵니다.",
  "Recoge piedra de lava mientras tengas menos de 170 de lava. Con el tiempo aflora más.",
  "Colete pedra de lava enquanto tiver menos de 170 de lava. Com o tempo surge mais.",
  "Récoltez de la pierre de lave tant que vous en avez moins de 170. Elle remonte avec le temps.",
  "Добывайте лавовый камень, пока у вас меньше 170 лавы. Со временем появляется новый.",
  "溶岩が170未満のとき溶岩石を採れます。時間がたつと新しい溶岩石が出てきます。",
  "Sammle Lavastein, solange du weniger als 170 Lava hast. Mit der Zeit kommt neuer nach.",
  "熔岩少于170时可以开采熔岩石。新的熔岩石会随时间出现。",
  "熔岩少於170時可以開採熔岩石。新的熔岩石會隨時間出現。",
  "170'ten az lavın varken lav taşı topla. Zamanla yenisi çıkar.")
T("WorldMap/Desc_SpotRecycle",
  "The villages' garbage comes here. Recycle it a load at a time, or all at once for Mati, and upgrade to hold more.",
  "마을의 쓰레기가 이곳에 모여요. 한 번에 조금씩 재활용하거나 마티로 한꺼번에 처리하고, 업그레이드해 더 많이 담으세요.",
  "Aquí llega la basura de los pueblos. Recíclala por cargas o toda de una vez con Mati, y mejora para guardar más.",
  "O lixo das vilas vem para cá. Recicle uma carga por vez ou tudo de uma vez com Mati, e melhore para guardar mais.",
  "Les déchets des villages arrivent ici. Recyclez-les par lots ou d'un coup contre des Mati, et améliorez pour en stocker plus.",
  "Сюда свозят мусор деревень. Перерабатывайте его партиями или весь сразу за мати и улучшайте, чтобы вмещать больше.",
  "村のゴミはここに集まります。少しずつリサイクルするか、マティで一度に片付け、アップグレードでたくさん入るようにしよう。",
  "Hier landet der Müll der Dörfer. Recycle ihn Ladung für Ladung oder auf einmal für Mati und baue aus, um mehr zu fassen.",
  "村庄的垃圾会送到这里。可以分批回收,也可以用Mati一次清空,升级后能装更多。",
  "村莊的垃圾會送到這裡。可以分批回收,也可以用Mati一次清空,升級後能裝更多。",
  "Köylerin çöpü buraya gelir. Parça parça geri dönüştür ya da Mati ile hepsini birden temizle; yükselterek daha fazlasını al.")
T("WorldMap/Btn_Harvest", "Harvest", "수확하기", "Cosechar", "Colher", "Récolter", "Собрать", "収穫する", "Ernten",
  "收获", "收穫", "Hasat et")
T("WorldMap/Btn_CollectLava", "Collect", "채집하기", "Recoger", "Coletar", "Récolter", "Добыть", "採る", "Sammeln",
  "开采", "開採", "Topla")
T("WorldMap/Btn_Recycle", "Recycle", "재활용", "Reciclar", "Reciclar", "Recycler", "Переработать", "リサイクル",
  "Recyceln", "回收", "回收", "Dönüştür")
T("WorldMap/Btn_RecycleAll", "Recycle all", "전부 재활용", "Reciclar todo", "Reciclar tudo", "Tout recycler",
  "Переработать всё", "すべてリサイクル", "Alles recyceln", "全部回收", "全部回收", "Hepsini dönüştür")
T("WorldMap/Btn_Upgrade", "Upgrade", "업그레이드", "Mejorar", "Melhorar", "Améliorer", "Улучшить", "アップグレード",
  "Ausbauen", "升级", "升級", "Yükselt")
T("WorldMap/Text_Charges", "Ready", "준비됨", "Listas", "Prontas", "Prêtes", "Готово", "準備完了", "Bereit", "可用",
  "可用", "Hazır")
T("WorldMap/Text_NextCharge", "Next in", "다음까지", "Próxima en", "Próxima em", "Prochaine dans", "Следующая через",
  "次まで", "Nächste in", "下次还需", "下次還需", "Sonraki")
T("WorldMap/Text_LavaHeld", "Your lava", "보유 용암", "Tu lava", "Sua lava", "Votre lave", "Ваша лава", "所持溶岩",
  "Deine Lava", "持有熔岩", "持有熔岩", "Lavın")
T("WorldMap/Title_CleanUpViaMati", "Recycle everything?", "전부 재활용할까요?", "¿Reciclar todo?", "Reciclar tudo?",
  "Tout recycler ?", "Переработать всё?", "すべてリサイクルしますか?", "Alles recyceln?", "全部回收吗?", "全部回收嗎?",
  "Hepsi dönüştürülsün mü?")
T("WorldMap/Desc_CleanUpViaMati", "Empty the whole store and refill every recycling charge.",
  "저장소를 모두 비우고 재활용 횟수를 가득 채웁니다.",
  "Vacía todo el depósito y recarga todos los usos de reciclaje.",
  "Esvazia todo o depósito e recarrega todos os usos de reciclagem.",
  "Vide tout le stock et recharge toutes les utilisations de recyclage.",
  "Освободить всё хранилище и восстановить все заряды переработки.",
  "保管庫を空にして、リサイクル回数をすべて回復します。",
  "Leert das ganze Lager und füllt alle Recycling-Ladungen wieder auf.",
  "清空整个仓库,并恢复全部回收次数。", "清空整個倉庫,並恢復全部回收次數。",
  "Tüm depoyu boşaltır ve bütün geri dönüşüm haklarını doldurur.")
