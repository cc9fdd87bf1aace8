# The special buildings' upgrade modals and the notice of locked content.

T("Village/Title_Parasol", "Parasol", "파라솔", "Sombrilla", "Guarda-sol", "Parasol", "Зонтик", "パラソル",
  "Sonnenschirm", "遮阳伞", "遮陽傘", "Şemsiye")
T("Village/Title_OldCastle", "Old Castle", "옛 성", "Castillo viejo", "Castelo antigo", "Vieux château",
  "Старый замок", "古城", "Alte Burg", "古堡", "古堡", "Eski Kale")
T("SpecialBld/Desc_DonkeyRoad", "Carrots keep the donkeys walking. Each level brings more visitors and gold.",
  "당근으로 당나귀가 걸어요. 레벨마다 방문객과 골드가 늘어요.",
  "Las zanahorias mueven a los burros. Cada nivel trae más visitantes y oro.",
  "Cenouras fazem os burros andar. Cada nível traz mais visitantes e ouro.",
  "Les carottes font marcher les ânes. Chaque niveau apporte visiteurs et or.",
  "Морковь ведёт ослов. Каждый уровень даёт больше гостей и золота.",
  "ニンジンでロバが歩きます。レベルごとに観光客とゴールドが増えます。",
  "Karotten halten die Esel in Gang. Jede Stufe bringt Besucher und Gold.",
  "胡萝卜让毛驴前进。每一级带来更多游客和金币。", "胡蘿蔔讓毛驢前進。每一級帶來更多遊客和金幣。",
  "Havuçlar eşekleri yürütür. Her seviye daha çok ziyaretçi ve altın getirir.")
T("SpecialBld/Desc_Parasol", "Cocktails under the parasol. Each level brings more visitors and gold.",
  "파라솔 아래 칵테일. 레벨마다 방문객과 골드가 늘어요.",
  "Cócteles bajo la sombrilla. Cada nivel trae más visitantes y oro.",
  "Coquetéis sob o guarda-sol. Cada nível traz mais visitantes e ouro.",
  "Cocktails sous le parasol. Chaque niveau apporte visiteurs et or.",
  "Коктейли под зонтиком. Каждый уровень даёт больше гостей и золота.",
  "パラソルの下でカクテル。レベルごとに観光客とゴールドが増えます。",
  "Cocktails unterm Schirm. Jede Stufe bringt Besucher und Gold.",
  "遮阳伞下的鸡尾酒。每一级带来更多游客和金币。", "遮陽傘下的雞尾酒。每一級帶來更多遊客和金幣。",
  "Şemsiye altında kokteyl. Her seviye daha çok ziyaretçi ve altın getirir.")
T("SpecialBld/Desc_OldCastle", "Sunsets over the old walls. Each level brings more visitors and gold.",
  "옛 성벽 위의 노을. 레벨마다 방문객과 골드가 늘어요.",
  "Atardeceres sobre los muros. Cada nivel trae más visitantes y oro.",
  "Pores do sol sobre as muralhas. Cada nível traz mais visitantes e ouro.",
  "Couchers de soleil sur les remparts. Chaque niveau apporte visiteurs et or.",
  "Закаты над стенами. Каждый уровень даёт больше гостей и золота.",
  "古い城壁に沈む夕日。レベルごとに観光客とゴールドが増えます。",
  "Sonnenuntergänge über den Mauern. Jede Stufe bringt Besucher und Gold.",
  "古城墙上的夕阳。每一级带来更多游客和金币。", "古城牆上的夕陽。每一級帶來更多遊客和金幣。",
  "Eski surlarda gün batımı. Her seviye daha çok ziyaretçi ve altın getirir.")
T("SpecialBld/Desc_CableCar", "Cabins carry visitors up the hill and bring gold on their way back.",
  "케이블카가 방문객을 언덕 위로 나르고 골드를 가져와요.",
  "Las cabinas suben visitantes a la colina y traen oro al volver.",
  "As cabines levam visitantes ao morro e trazem ouro na volta.",
  "Les cabines montent les visiteurs et rapportent de l'or au retour.",
  "Кабинки поднимают гостей на холм и привозят золото.",
  "ゴンドラが観光客を丘へ運び、帰りにゴールドを持ってきます。",
  "Kabinen bringen Besucher auf den Hügel und Gold zurück.",
  "缆车把游客送上山，回程带来金币。", "纜車把遊客送上山，回程帶來金幣。",
  "Kabinler ziyaretçileri tepeye taşır, dönüşte altın getirir.")
T("SpecialBld/Desc_Cathedral", "The cathedral draws visitors and raises the gold of every building.",
  "대성당이 방문객을 부르고 모든 건물의 골드를 높여요.",
  "La catedral atrae visitantes y sube el oro de cada edificio.",
  "A catedral atrai visitantes e aumenta o ouro de cada prédio.",
  "La cathédrale attire des visiteurs et augmente l'or de chaque bâtiment.",
  "Собор привлекает гостей и повышает золото всех зданий.",
  "大聖堂は観光客を呼び、すべての建物のゴールドを増やします。",
  "Die Kathedrale lockt Besucher und erhöht das Gold jedes Gebäudes.",
  "大教堂吸引游客，并提高每座建筑的金币。", "大教堂吸引遊客，並提高每座建築的金幣。",
  "Katedral ziyaretçi çeker ve her binanın altınını artırır.")
T("SpecialBld/Buff_Visitors", "Visitors", "방문객", "Visitantes", "Visitantes", "Visiteurs", "Гости", "観光客",
  "Besucher", "游客", "遊客", "Ziyaretçi")
T("SpecialBld/Buff_Score", "Score", "점수", "Puntos", "Pontos", "Score", "Очки", "スコア", "Punkte", "分数", "分數",
  "Puan")
T("SpecialBld/Buff_Gold", "Gold", "골드", "Oro", "Ouro", "Or", "Золото", "ゴールド", "Gold", "金币", "金幣", "Altın")
T("SpecialBld/Buff_CabinGold", "Cabin gold", "칸당 골드", "Oro/cabina", "Ouro/cabine", "Or/cabine",
  "Доход кабин", "1台のゴールド", "Gold/Kabine", "每厢金币", "每廂金幣", "Kabin altını")
T("SpecialBld/Buff_Cabins", "Cabins", "케이블카", "Cabinas", "Cabines", "Cabines", "Кабины", "ゴンドラ", "Kabinen",
  "车厢", "車廂", "Kabin")
T("SpecialBld/Buff_NextCabin", "Next at", "다음", "Próx.", "Próx.", "Suiv.", "Далее", "次", "Nächste", "下一个",
  "下一個", "Sonraki")
T("SpecialBld/Btn_Upgrade", "Upgrade", "업그레이드", "Mejorar", "Melhorar", "Améliorer", "Улучшить", "強化",
  "Ausbauen", "升级", "升級", "Geliştir")
T("SpecialBld/Title_Locked", "Locked", "잠김", "Bloqueado", "Bloqueado", "Verrouillé", "Закрыто", "ロック中",
  "Gesperrt", "未解锁", "未解鎖", "Kilitli")
T("SpecialBld/Desc_UnlockLevel", "Opens at village level", "마을 레벨에서 열려요", "Se abre en el nivel del pueblo",
  "Abre no nível da vila", "S'ouvre au niveau du village", "Откроется на уровне деревни", "村レベルで解放",
  "Öffnet ab Dorfstufe", "村庄等级解锁", "村莊等級解鎖", "Köy seviyesinde açılır")

# The trophy's mission modal: grades C, B and A of the village's special-building mission.
T("Village/Title_SpecialBldMission", "Village mission", "마을 미션", "Misión del pueblo", "Missão da vila",
  "Mission du village", "Задание деревни", "村のミッション", "Dorfaufgabe", "村庄任务", "村莊任務", "Köy görevi")
T("Village/Title_SpecialBldMissionComplete", "Mission complete!", "미션 완료!", "¡Misión cumplida!",
  "Missão cumprida!", "Mission accomplie !", "Задание выполнено!", "ミッション達成！", "Aufgabe erfüllt!",
  "任务完成！", "任務完成！", "Görev tamam!")
T("Village/Desc_SpecialBldMissionLv1", "Place {[SpecialBld_Count]} buildings in the village.",
  "마을에 건물 {[SpecialBld_Count]}개를 지으세요.", "Coloca {[SpecialBld_Count]} edificios en el pueblo.",
  "Coloque {[SpecialBld_Count]} prédios na vila.", "Placez {[SpecialBld_Count]} bâtiments dans le village.",
  "Поставьте {[SpecialBld_Count]} зданий в деревне.", "村に建物を{[SpecialBld_Count]}個置こう。",
  "Stelle {[SpecialBld_Count]} Gebäude ins Dorf.", "在村庄放置{[SpecialBld_Count]}座建筑。",
  "在村莊放置{[SpecialBld_Count]}座建築。", "Köye {[SpecialBld_Count]} bina yerleştir.")
T("Village/Desc_SpecialBldMissionLv2", "Also bring the village to level {[SpecialBldLv_Ville]}.",
  "마을 레벨도 {[SpecialBldLv_Ville]}까지 올리세요.", "Y sube el pueblo al nivel {[SpecialBldLv_Ville]}.",
  "E leve a vila ao nível {[SpecialBldLv_Ville]}.", "Et amenez le village au niveau {[SpecialBldLv_Ville]}.",
  "И поднимите деревню до уровня {[SpecialBldLv_Ville]}.", "村をレベル{[SpecialBldLv_Ville]}にしよう。",
  "Bring das Dorf auch auf Stufe {[SpecialBldLv_Ville]}.", "并把村庄提升到{[SpecialBldLv_Ville]}级。",
  "並把村莊提升到{[SpecialBldLv_Ville]}級。", "Köyü {[SpecialBldLv_Ville]}. seviyeye de çıkar.")
T("Village/Desc_SpecialBldMissionLv3", "And give every building a full view.", "모든 건물의 전망을 100%로 만드세요.",
  "Y da a cada edificio una vista plena.", "E dê a cada prédio a vista completa.",
  "Et offrez à chaque bâtiment une vue parfaite.", "И дайте каждому зданию полный вид.",
  "すべての建物の眺めを100%にしよう。", "Und gib jedem Gebäude volle Aussicht.", "并让每座建筑的景观达到满分。",
  "並讓每座建築的景觀達到滿分。", "Ve her binaya tam manzara ver.")
T("Village/Desc_SpecialBuildingLv1", "Grade C trophy", "C등급 트로피", "Trofeo de grado C", "Troféu grau C",
  "Trophée de rang C", "Трофей класса C", "Cランクのトロフィー", "Pokal der Stufe C", "C级奖杯", "C級獎盃",
  "C sınıfı kupa")
T("Village/Desc_SpecialBuildingLv2", "Grade B trophy", "B등급 트로피", "Trofeo de grado B", "Troféu grau B",
  "Trophée de rang B", "Трофей класса B", "Bランクのトロフィー", "Pokal der Stufe B", "B级奖杯", "B級獎盃",
  "B sınıfı kupa")
T("Village/Desc_SpecialBuildingLv3", "Grade A trophy", "A등급 트로피", "Trofeo de grado A", "Troféu grau A",
  "Trophée de rang A", "Трофей класса A", "Aランクのトロフィー", "Pokal der Stufe A", "A级奖杯", "A級獎盃",
  "A sınıfı kupa")
