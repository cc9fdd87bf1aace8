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
for n, (en, ko) in enumerate([
        ("Good morning, mayor!", "좋은 아침이에요, 촌장님!"),
        ("The island is calling", "섬이 부르고 있어요"),
        ("Time for a visit", "들를 시간이에요"),
        ("Fresh news from the island", "섬의 새 소식"),
        ("Your gold is piling up", "골드가 쌓이고 있어요"),
        ("A new offer is in", "새 상품이 도착했어요"),
        ("The villagers are busy", "주민들이 바빠요"),
        ("Sunny day on the island", "섬에 햇살이 가득해요"),
        ("Something new to build", "지을 건물이 생겼어요"),
        ("Don't forget your island", "섬을 잊지 마세요"),
], start=1):
    T(f"Push/Title_Random{n}", en, ko)

T("Push/Message_Random1", "{UserVille1} is waiting for its next building.", "{UserVille1}에 새 건물을 지어 주세요.")
T("Push/Message_Random2", "The visitors of {UserVille1} want to see you.", "{UserVille1}의 방문객들이 당신을 보고 싶어 해요.")
T("Push/Message_Random3", "Your missions have something new for you.", "새로운 미션이 기다려요.")
T("Push/Message_Random4", "Garbage piles up in {UserVille1}. Time to tidy up!", "{UserVille1}에 쓰레기가 쌓였어요. 치워 주세요!")
T("Push/Message_Random5", "{UserVille2} has new balloons floating over it.", "{UserVille2} 위에 풍선이 떠 있어요.")
T("Push/Message_Random6", "The pick box of {UserVille1} has a new offer.", "{UserVille1}의 뽑기 상자에 새 상품이 있어요.")
T("Push/Message_Random7", "Your buildings earn {goldpersec} gold in two minutes. Collect it!",
  "건물들이 2분마다 {goldpersec} 골드를 벌어요. 모아 보세요!")
T("Push/Message_Random8", "{UserVille3} is growing. Come and see it!", "{UserVille3}이 자라고 있어요. 보러 오세요!")
T("Push/Message_Random9", "The harbour has a ship waiting for you.", "항구에 배가 기다리고 있어요.")
T("Push/Message_Random10", "{UserName}, the island needs its mayor!", "{UserName}님, 섬에 촌장님이 필요해요!")
