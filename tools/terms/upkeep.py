# Notifications while the game is away, and the guide's name on the comeback gifts.
# Languages: en, ko, es, pt, fr, ru, ja, de, zh-CN, zh-TW, tr.

T("UI/Name_Vera", "Vera", "베라", "Vera", "Vera", "Vera", "Вера", "ヴェラ", "Vera", "薇拉", "薇拉", "Vera")

T("Push/Title_Day3", "Your island misses you", "섬이 당신을 기다려요", "Tu isla te echa de menos",
  "Sua ilha sente sua falta", "Votre île s'ennuie de vous", "Остров скучает по вам", "島があなたを待っています",
  "Deine Insel vermisst dich", "你的小岛想你了", "你的小島想你了", "Adan seni özledi")
T("Push/Message_Day3", "Vera left a gift for you. Come and open it!", "베라가 선물을 남겼어요. 열어 보세요!",
  "Vera te ha dejado un regalo. ¡Ven a abrirlo!", "Vera deixou um presente para você. Venha abrir!",
  "Vera vous a laissé un cadeau. Venez l'ouvrir !", "Вера оставила вам подарок. Заходите открыть!",
  "ヴェラからプレゼントが届いています。開けに来てね！", "Vera hat dir ein Geschenk dagelassen. Komm und öffne es!",
  "薇拉给你留了一份礼物，快来打开吧！", "薇拉給你留了一份禮物，快來打開吧！", "Vera sana bir hediye bıraktı. Gel ve aç!")
T("Push/Title_Day7", "A week without you", "일주일이 지났어요", "Una semana sin ti", "Uma semana sem você",
  "Une semaine sans vous", "Неделя без вас", "1週間たちました", "Eine Woche ohne dich", "一周没见了", "一週沒見了",
  "Sensiz bir hafta")
T("Push/Message_Day7", "A rare building is waiting in your mailbox.", "우편함에서 레어 건물이 기다리고 있어요.",
  "Un edificio raro te espera en el buzón.", "Uma construção rara espera na sua caixa de correio.",
  "Un bâtiment rare vous attend dans la boîte aux lettres.", "В почтовом ящике вас ждёт редкое здание.",
  "メールボックスでレアな建物が待っています。", "Ein seltenes Gebäude wartet in deinem Postfach.",
  "稀有建筑正在邮箱里等你。", "稀有建築正在郵箱裡等你。", "Posta kutunda nadir bir bina bekliyor.")
T("Push/Title_Day15", "The villagers ask about you", "주민들이 당신을 찾아요", "Los vecinos preguntan por ti",
  "Os moradores perguntam por você", "Les villageois vous réclament", "Жители спрашивают о вас",
  "村人たちがあなたを探しています", "Die Dorfbewohner fragen nach dir", "村民们在找你", "村民們在找你",
  "Köylüler seni soruyor")
T("Push/Message_Day15", "100 Mati are waiting for you. Come back to the island!", "100 마티가 기다려요. 섬으로 돌아오세요!",
  "Te esperan 100 Mati. ¡Vuelve a la isla!", "100 Mati esperam por você. Volte para a ilha!",
  "100 Mati vous attendent. Revenez sur l'île !", "Вас ждут 100 мати. Возвращайтесь на остров!",
  "100マティが待っています。島に戻ってきてね！", "100 Mati warten auf dich. Komm zurück auf die Insel!",
  "100玛蒂在等你，快回到小岛吧！", "100瑪蒂在等你，快回到小島吧！", "100 Mati seni bekliyor. Adaya geri dön!")
T("Push/Title_Day30", "A month has passed", "한 달이 지났어요", "Ha pasado un mes", "Um mês se passou",
  "Un mois a passé", "Прошёл месяц", "1か月がたちました", "Ein Monat ist vergangen", "一个月过去了", "一個月過去了",
  "Bir ay geçti")
T("Push/Message_Day30", "A holy building is yours to claim. The island is ready for you.",
  "신성한 건물을 받아 가세요. 섬이 당신을 기다려요.",
  "Un edificio sagrado te espera. La isla está lista para ti.",
  "Uma construção sagrada espera por você. A ilha está pronta.",
  "Un bâtiment sacré vous attend. L'île est prête pour vous.",
  "Вас ждёт святое здание. Остров готов к вашему возвращению.",
  "ホーリーな建物を受け取りに来てね。島があなたを待っています。",
  "Ein heiliges Gebäude wartet auf dich. Die Insel ist bereit.",
  "神圣建筑等你来领取，小岛已经准备好了。", "神聖建築等你來領取，小島已經準備好了。",
  "Kutsal bir bina seni bekliyor. Ada senin için hazır.")

# The daily notification: ten titles and ten messages, one of each drawn at every focus loss.
# A village's name is put in as it is, so no text leans a case ending or particle on it.
# Languages: en, ko, es, pt, fr, ru, ja, de, zh-CN, zh-TW, tr.
for n, texts in enumerate([
        ("Good morning, mayor!", "좋은 아침이에요, 촌장님!", "¡Buenos días, alcalde!", "Bom dia, prefeito!",
         "Bonjour, monsieur le maire !", "Доброе утро, мэр!", "おはようございます、村長さん！", "Guten Morgen, Bürgermeister!",
         "早上好，村长！", "早安，村長！", "Günaydın, muhtar!"),
        ("The island is calling", "섬이 부르고 있어요", "La isla te llama", "A ilha está chamando", "L'île vous appelle",
         "Остров зовёт", "島が呼んでいます", "Die Insel ruft", "小岛在召唤你", "小島在呼喚你", "Ada seni çağırıyor"),
        ("Time for a visit", "들를 시간이에요", "Hora de una visita", "Hora de uma visita", "C'est l'heure d'une visite",
         "Пора заглянуть", "ひと休みに寄りませんか", "Zeit für einen Besuch", "该来看看了", "該來看看了",
         "Ziyaret zamanı"),
        ("Fresh news from the island", "섬의 새 소식", "Novedades de la isla", "Novidades da ilha",
         "Des nouvelles de l'île", "Новости с острова", "島からの新しいお知らせ", "Neues von der Insel", "小岛的新消息",
         "小島的新消息", "Adadan yeni haberler"),
        ("Your gold is piling up", "골드가 쌓이고 있어요", "Tu oro se acumula", "Seu ouro está se acumulando",
         "Votre or s'accumule", "Золото копится", "ゴールドがたまっています", "Dein Gold stapelt sich", "金币越攒越多了",
         "金幣越攢越多了", "Altınların birikiyor"),
        ("A new offer is in", "새 상품이 도착했어요", "Hay una oferta nueva", "Chegou uma nova oferta",
         "Une nouvelle offre est arrivée", "Новое предложение", "新しい商品が届きました", "Ein neues Angebot ist da",
         "新商品上架了", "新商品上架了", "Yeni bir teklif geldi"),
        ("The villagers are busy", "주민들이 바빠요", "Los vecinos están ocupados", "Os moradores estão ocupados",
         "Les villageois s'activent", "Жители заняты делом", "村人たちは大忙し", "Die Dorfbewohner sind fleißig",
         "村民们正忙着呢", "村民們正忙著呢", "Köylüler çok meşgul"),
        ("Sunny day on the island", "섬에 햇살이 가득해요", "Día soleado en la isla", "Dia de sol na ilha",
         "Grand soleil sur l'île", "На острове солнечно", "島はいいお天気です", "Sonnentag auf der Insel",
         "小岛阳光明媚", "小島陽光明媚", "Adada güneşli bir gün"),
        ("Something new to build", "지을 건물이 생겼어요", "Hay algo nuevo que construir", "Algo novo para construir",
         "Du nouveau à construire", "Есть что построить", "新しく建てられるものがあります", "Es gibt Neues zu bauen",
         "有新建筑可以建造", "有新建築可以建造", "İnşa edecek yeni bir şey var"),
        ("Don't forget your island", "섬을 잊지 마세요", "No olvides tu isla", "Não esqueça sua ilha",
         "N'oubliez pas votre île", "Не забывайте свой остров", "島のことを忘れないでね", "Vergiss deine Insel nicht",
         "别忘了你的小岛", "別忘了你的小島", "Adanı unutma"),
], start=1):
    T(f"Push/Title_Random{n}", *texts)

T("Push/Message_Random1", "{UserVille1} is waiting for its next building.", "{UserVille1} 마을에 새 건물을 지어 주세요.",
  "{UserVille1} espera su próximo edificio.", "{UserVille1} está esperando a próxima construção.",
  "{UserVille1} attend son prochain bâtiment.", "Деревня {UserVille1} ждёт новое здание.",
  "{UserVille1}が次の建物を待っています。", "{UserVille1} wartet auf das nächste Gebäude.",
  "{UserVille1}正在等待下一座建筑。", "{UserVille1}正在等待下一座建築。", "{UserVille1} köyü yeni binasını bekliyor.")
T("Push/Message_Random2", "The visitors of {UserVille1} want to see you.", "{UserVille1} 마을의 방문객들이 당신을 보고 싶어 해요.",
  "Los visitantes de {UserVille1} quieren verte.", "Os visitantes de {UserVille1} querem ver você.",
  "Les visiteurs de {UserVille1} veulent vous voir.", "Гости деревни {UserVille1} хотят вас видеть.",
  "{UserVille1}の観光客があなたに会いたがっています。", "Die Besucher von {UserVille1} wollen dich sehen.",
  "{UserVille1}的游客想见你。", "{UserVille1}的遊客想見你。", "{UserVille1} köyünün ziyaretçileri seni görmek istiyor.")
T("Push/Message_Random3", "Your missions have something new for you.", "새로운 미션이 기다려요.",
  "Tus misiones tienen algo nuevo para ti.", "Suas missões têm novidades para você.",
  "Vos missions vous réservent du nouveau.", "В заданиях вас ждёт что-то новое.", "ミッションに新しい内容があります。",
  "Deine Missionen haben Neues für dich.", "你的任务有新内容了。", "你的任務有新內容了。",
  "Görevlerinde seni yeni bir şey bekliyor.")
T("Push/Message_Random4", "Garbage piles up in {UserVille1}. Time to tidy up!", "{UserVille1} 마을에 쓰레기가 쌓였어요. 치워 주세요!",
  "La basura se acumula en {UserVille1}. ¡Hora de limpiar!", "O lixo está se acumulando em {UserVille1}. Hora de arrumar!",
  "Les déchets s'entassent à {UserVille1}. C'est l'heure du ménage !",
  "В деревне {UserVille1} копится мусор. Пора прибраться!", "{UserVille1}にゴミがたまっています。片付けましょう！",
  "In {UserVille1} türmt sich der Müll. Zeit zum Aufräumen!", "{UserVille1}的垃圾越来越多了，快来清理吧！",
  "{UserVille1}的垃圾越來越多了，快來清理吧！", "{UserVille1} köyünde çöp birikti. Toparlanma zamanı!")
T("Push/Message_Random5", "{UserVille2} has new balloons floating over it.", "{UserVille2} 마을 위에 풍선이 떠 있어요.",
  "Hay globos nuevos flotando sobre {UserVille2}.", "Há novos balões flutuando sobre {UserVille2}.",
  "De nouveaux ballons flottent au-dessus de {UserVille2}.", "Над деревней {UserVille2} парят новые шарики.",
  "{UserVille2}の上に新しい風船が浮かんでいます。", "Über {UserVille2} schweben neue Ballons.",
  "{UserVille2}上空飘来了新气球。", "{UserVille2}上空飄來了新氣球。", "{UserVille2} köyünün üstünde yeni balonlar uçuyor.")
T("Push/Message_Random6", "The pick box of {UserVille1} has a new offer.", "{UserVille1} 마을의 뽑기 상자에 새 상품이 있어요.",
  "La caja de sorteo de {UserVille1} tiene una oferta nueva.", "A caixa de sorteio de {UserVille1} tem uma nova oferta.",
  "La boîte de tirage de {UserVille1} a une nouvelle offre.", "В ящике выбора деревни {UserVille1} новое предложение.",
  "{UserVille1}のピックボックスに新しい商品があります。", "Die Auswahlbox von {UserVille1} hat ein neues Angebot.",
  "{UserVille1}的抽取箱有新商品。", "{UserVille1}的抽取箱有新商品。", "{UserVille1} köyünün seçim kutusunda yeni bir teklif var.")
T("Push/Message_Random7", "Your buildings earn {goldpersec} gold in two minutes. Collect it!",
  "건물들이 2분마다 {goldpersec} 골드를 벌어요. 모아 보세요!",
  "Tus edificios ganan {goldpersec} de oro en dos minutos. ¡Recógelo!",
  "Seus prédios ganham {goldpersec} de ouro em dois minutos. Colete!",
  "Vos bâtiments gagnent {goldpersec} or en deux minutes. Récoltez-le !",
  "Ваши здания приносят {goldpersec} золота за две минуты. Соберите его!",
  "建物が2分で{goldpersec}ゴールドを稼ぎます。集めましょう！",
  "Deine Gebäude verdienen in zwei Minuten {goldpersec} Gold. Sammle es ein!",
  "你的建筑两分钟能赚{goldpersec}金币，快来收取吧！", "你的建築兩分鐘能賺{goldpersec}金幣，快來收取吧！",
  "Binaların iki dakikada {goldpersec} altın kazanıyor. Topla!")
T("Push/Message_Random8", "{UserVille3} is growing. Come and see it!", "{UserVille3} 마을이 자라고 있어요. 보러 오세요!",
  "{UserVille3} está creciendo. ¡Ven a verlo!", "{UserVille3} está crescendo. Venha ver!",
  "{UserVille3} s'agrandit. Venez voir !", "Деревня {UserVille3} растёт. Приходите посмотреть!",
  "{UserVille3}が大きくなっています。見に来てね！", "{UserVille3} wächst. Komm und sieh es dir an!",
  "{UserVille3}正在成长，快来看看吧！", "{UserVille3}正在成長，快來看看吧！", "{UserVille3} köyü büyüyor. Gel ve gör!")
T("Push/Message_Random9", "The harbour has a ship waiting for you.", "항구에 배가 기다리고 있어요.",
  "Un barco te espera en el puerto.", "Um navio espera por você no porto.", "Un navire vous attend au port.",
  "В порту вас ждёт корабль.", "港で船があなたを待っています。", "Im Hafen wartet ein Schiff auf dich.",
  "港口有一艘船在等你。", "港口有一艘船在等你。", "Limanda seni bekleyen bir gemi var.")
T("Push/Message_Random10", "{UserName}, the island needs its mayor!", "{UserName}님, 섬에 촌장님이 필요해요!",
  "{UserName}, ¡la isla necesita a su alcalde!", "{UserName}, a ilha precisa do prefeito!",
  "{UserName}, l'île a besoin de son maire !", "{UserName}, острову нужен мэр!", "{UserName}さん、島には村長さんが必要です！",
  "{UserName}, die Insel braucht ihren Bürgermeister!", "{UserName}，小岛需要你这位村长！", "{UserName}，小島需要你這位村長！",
  "{UserName}, adanın muhtarına ihtiyacı var!")
