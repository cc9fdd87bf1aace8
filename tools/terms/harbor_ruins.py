# The new harbour, the lighthouse and its cruises, and the ruins.

# The ruins' day texts are attached under the group "Worldmap" and shown from "WorldMap": the
# twins hold the same texts, so a language change while the modal is open shows the right one.
T('Worldmap/Ref_EnableRuinDayA', 'Open today (Mon, Thu, Sun)', '오늘 탐험 가능 (월, 목, 일)', 'Abierto hoy (lun, jue, dom)', 'Aberto hoje (seg, qui, dom)', "Ouvert aujourd'hui (lun, jeu, dim)", 'Открыто сегодня (пн, чт, вс)', '本日探検できます（月・木・日）', 'Heute geöffnet (Mo, Do, So)', '今日开放（周一、周四、周日）', '今日開放（週一、週四、週日）', 'Bugün açık (Pzt, Per, Paz)')
T('Worldmap/Ref_DisableRuinDayA', 'Closed today. Open on Mon, Thu, Sun', '오늘은 탐험 불가. 탐험일: 월, 목, 일', 'Cerrado hoy. Abre: lun, jue, dom', 'Fechado hoje. Abre: seg, qui, dom', "Fermé aujourd'hui. Ouvert : lun, jeu, dim", 'Сегодня закрыто. Открыто: пн, чт, вс', '本日は探検できません。探検日：月・木・日', 'Heute geschlossen. Offen: Mo, Do, So', '今日未开放。开放日：周一、周四、周日', '今日未開放。開放日：週一、週四、週日', 'Bugün kapalı. Açık günler: Pzt, Per, Paz')
T('Worldmap/Ref_EnableRuinDayB', 'Open today (Tue, Fri, Sun)', '오늘 탐험 가능 (화, 금, 일)', 'Abierto hoy (mar, vie, dom)', 'Aberto hoje (ter, sex, dom)', "Ouvert aujourd'hui (mar, ven, dim)", 'Открыто сегодня (вт, пт, вс)', '本日探検できます（火・金・日）', 'Heute geöffnet (Di, Fr, So)', '今日开放（周二、周五、周日）', '今日開放（週二、週五、週日）', 'Bugün açık (Sal, Cum, Paz)')
T('Worldmap/Ref_DisableRuinDayB', 'Closed today. Open on Tue, Fri, Sun', '오늘은 탐험 불가. 탐험일: 화, 금, 일', 'Cerrado hoy. Abre: mar, vie, dom', 'Fechado hoje. Abre: ter, sex, dom', "Fermé aujourd'hui. Ouvert : mar, ven, dim", 'Сегодня закрыто. Открыто: вт, пт, вс', '本日は探検できません。探検日：火・金・日', 'Heute geschlossen. Offen: Di, Fr, So', '今日未开放。开放日：周二、周五、周日', '今日未開放。開放日：週二、週五、週日', 'Bugün kapalı. Açık günler: Sal, Cum, Paz')
T('Worldmap/Ref_EnableRuinDayC', 'Open today (Wed, Sat, Sun)', '오늘 탐험 가능 (수, 토, 일)', 'Abierto hoy (mié, sáb, dom)', 'Aberto hoje (qua, sáb, dom)', "Ouvert aujourd'hui (mer, sam, dim)", 'Открыто сегодня (ср, сб, вс)', '本日探検できます（水・土・日）', 'Heute geöffnet (Mi, Sa, So)', '今日开放（周三、周六、周日）', '今日開放（週三、週六、週日）', 'Bugün açık (Çar, Cmt, Paz)')
T('Worldmap/Ref_DisableRuinDayC', 'Closed today. Open on Wed, Sat, Sun', '오늘은 탐험 불가. 탐험일: 수, 토, 일', 'Cerrado hoy. Abre: mié, sáb, dom', 'Fechado hoje. Abre: qua, sáb, dom', "Fermé aujourd'hui. Ouvert : mer, sam, dim", 'Сегодня закрыто. Открыто: ср, сб, вс', '本日は探検できません。探検日：水・土・日', 'Heute geschlossen. Offen: Mi, Sa, So', '今日未开放。开放日：周三、周六、周日', '今日未開放。開放日：週三、週六、週日', 'Bugün kapalı. Açık günler: Çar, Cmt, Paz')

# ---- New harbour
T("WorldMap/Desc_SpotHarbor", "A bigger harbour welcomes more visitors to the island, and opens more berths at the lighthouse.",
  "항구가 커질수록 섬에 더 많은 방문객이 찾아오고, 등대의 정박 자리도 늘어납니다.",
  "Un puerto más grande recibe más visitantes en la isla y abre más amarres en el faro.",
  "Um porto maior recebe mais visitantes na ilha e abre mais vagas no farol.",
  "Un port plus grand accueille plus de visiteurs sur l'île et ouvre plus de places au phare.",
  "Большая гавань принимает больше гостей острова и открывает новые причалы у маяка.",
  "港が大きくなるほど島の観光客が増え、灯台の停泊枠も増えます。",
  "Ein größerer Hafen bringt mehr Besucher auf die Insel und öffnet mehr Liegeplätze am Leuchtturm.",
  "港口越大，来岛上的游客越多，灯塔的停泊位也会增加。",
  "港口越大，來島上的遊客越多，燈塔的停泊位也會增加。",
  "Daha büyük bir liman adaya daha çok ziyaretçi getirir ve deniz fenerinde yeni yanaşma yerleri açar.")
T("WorldMap/Text_VisitorsNow", "Visitors now", "현재 방문객", "Visitantes ahora", "Visitantes agora",
  "Visiteurs actuels", "Гостей сейчас", "現在の観光客", "Besucher jetzt", "当前游客", "目前遊客", "Şu anki ziyaretçi")
T("WorldMap/Text_VisitorsNext", "Next level", "다음 레벨", "Siguiente nivel", "Próximo nível", "Niveau suivant",
  "След. уровень", "次のレベル", "Nächste Stufe", "下一级", "下一級", "Sonraki seviye")

# ---- Lighthouse
T("WorldMap/Desc_SpotLightHouse", "Invite cruise ships: while one is docked, the island's visitors grow by 10 to 30 %.",
  "유람선을 초대하세요. 정박해 있는 동안 섬의 방문객이 10~30% 늘어납니다.",
  "Invita cruceros: mientras uno está atracado, los visitantes de la isla aumentan entre un 10 y un 30 %.",
  "Convide cruzeiros: enquanto um estiver atracado, os visitantes da ilha aumentam de 10 a 30 %.",
  "Invitez des paquebots : tant qu'un navire est à quai, les visiteurs de l'île augmentent de 10 à 30 %.",
  "Приглашайте круизные лайнеры: пока лайнер у причала, гостей острова больше на 10–30 %.",
  "クルーズ船を招待しよう。停泊している間、島の観光客が10〜30%増えます。",
  "Lade Kreuzfahrtschiffe ein: Solange eines anliegt, steigen die Besucher der Insel um 10 bis 30 %.",
  "邀请游轮：游轮停泊期间，岛上的游客增加10%到30%。",
  "邀請遊輪：遊輪停泊期間，島上的遊客增加10%到30%。",
  "Yolcu gemilerini davet et: Biri limandayken adanın ziyaretçileri %10 ila %30 artar.")
T("WorldMap/Text_SlotFree", "Free berth", "빈 자리", "Amarre libre", "Vaga livre", "Place libre", "Причал свободен",
  "空き", "Frei", "空位", "空位", "Boş yer")
T("WorldMap/Text_SlotOpens100", "Harbour Lv 100", "항구 Lv 100", "Puerto Nv 100", "Porto Nv 100", "Port niv 100",
  "Гавань ур 100", "港 Lv 100", "Hafen St 100", "港口 Lv 100", "港口 Lv 100", "Liman Sv 100")
T("WorldMap/Text_SlotOpens300", "Harbour Lv 300", "항구 Lv 300", "Puerto Nv 300", "Porto Nv 300", "Port niv 300",
  "Гавань ур 300", "港 Lv 300", "Hafen St 300", "港口 Lv 300", "港口 Lv 300", "Liman Sv 300")
T("WorldMap/Btn_InviteCruise", "Invite", "초대하기", "Invitar", "Convidar", "Inviter", "Пригласить", "招待する",
  "Einladen", "邀请", "邀請", "Davet et")
T("WorldMap/Text_FreeArrival", "Free invitation", "무료 초대", "Invitación gratis", "Convite grátis",
  "Invitation gratuite", "Бесплатно", "無料招待", "Gratis-Einladung", "免费邀请", "免費邀請", "Ücretsiz davet")
T("WorldMap/Text_AdsArrival", "Invite with a video", "영상 보고 초대", "Invitar con un vídeo", "Convidar com vídeo",
  "Inviter avec une vidéo", "Пригласить за видео", "動画を見て招待", "Mit Video einladen", "看视频邀请", "看影片邀請",
  "Videoyla davet et")
T("WorldMap/Title_CallCruise", "Call a cruise", "유람선 부르기", "Llamar un crucero", "Chamar um cruzeiro",
  "Appeler un paquebot", "Вызвать лайнер", "クルーズを呼ぶ", "Schiff rufen", "呼叫游轮", "呼叫遊輪", "Gemi çağır")
T("WorldMap/Desc_CallCruise", "The free invitation is used. Watch a short video to call another cruise ship.",
  "무료 초대를 사용했어요. 짧은 영상을 보고 유람선을 한 척 더 부르세요.",
  "Ya usaste la invitación gratis. Mira un vídeo corto para llamar otro crucero.",
  "O convite grátis já foi usado. Veja um vídeo curto para chamar outro cruzeiro.",
  "L'invitation gratuite est utilisée. Regardez une courte vidéo pour appeler un autre paquebot.",
  "Бесплатное приглашение использовано. Посмотрите короткое видео, чтобы вызвать ещё один лайнер.",
  "無料招待は使用済みです。短い動画を見て、もう1隻クルーズ船を呼びましょう。",
  "Die Gratis-Einladung ist verbraucht. Sieh dir ein kurzes Video an, um ein weiteres Schiff zu rufen.",
  "免费邀请已用完。观看一段短视频即可再呼叫一艘游轮。",
  "免費邀請已用完。觀看一段短影片即可再呼叫一艘遊輪。",
  "Ücretsiz davet kullanıldı. Bir gemi daha çağırmak için kısa bir video izle.")

# ---- Ruins
T("WorldMap/Btn_Explore", "Explore", "탐험하기", "Explorar", "Explorar", "Explorer", "Исследовать", "探検する",
  "Erkunden", "探索", "探索", "Keşfet")
T("WorldMap/Text_Exploring", "Exploring", "탐험 중", "Explorando", "Explorando", "En exploration", "Идёт поиск",
  "探検中", "Unterwegs", "探索中", "探索中", "Keşifte")
T("WorldMap/Btn_CollectRunes", "Collect", "받기", "Recoger", "Coletar", "Récupérer", "Забрать", "受け取る",
  "Einsammeln", "领取", "領取", "Topla")
