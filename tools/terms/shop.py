# The shop screen: its sections, pack modals, results, the daily pack, the limited-time building,
# the offer wall's entry, its toast for a daily pack already taken, and the guide's line in it.

T("Shop/Title_Shop", "Shop", "상점", "Tienda", "Loja", "Boutique", "Магазин", "ショップ", "Shop", "商店", "商店",
  "Mağaza")
T("Shop/Title_GoldPacks", "Gold", "골드", "Oro", "Ouro", "Or", "Золото", "ゴールド", "Gold", "金币", "金幣", "Altın")
T("Shop/Title_LavaPacks", "Lava", "용암", "Lava", "Lava", "Lave", "Лава", "溶岩", "Lava", "熔岩", "熔岩", "Lav")
T("Shop/Title_GoldPack", "Gold pack", "골드 팩", "Paquete de oro", "Pacote de ouro", "Pack d'or", "Набор золота",
  "ゴールドパック", "Goldpaket", "金币礼包", "金幣禮包", "Altın paketi")
T("Shop/Title_LavaPack", "Lava pack", "용암 팩", "Paquete de lava", "Pacote de lava", "Pack de lave", "Набор лавы",
  "溶岩パック", "Lavapaket", "熔岩礼包", "熔岩禮包", "Lav paketi")
T("Shop/Title_FreeGold", "Free gold", "무료 골드", "Oro gratis", "Ouro grátis", "Or gratuit", "Бесплатное золото",
  "無料ゴールド", "Gratis-Gold", "免费金币", "免費金幣", "Ücretsiz altın")
T("Shop/Title_FreeLava", "Free lava", "무료 용암", "Lava gratis", "Lava grátis", "Lave gratuite", "Бесплатная лава",
  "無料溶岩", "Gratis-Lava", "免费熔岩", "免費熔岩", "Ücretsiz lav")
T("Shop/Desc_FreeVideo", "Watch a short video to get this pack for free.",
  "짧은 영상을 보면 이 팩을 무료로 받을 수 있습니다.",
  "Mira un vídeo corto y llévate este paquete gratis.",
  "Assista a um vídeo curto e ganhe este pacote de graça.",
  "Regardez une courte vidéo pour obtenir ce pack gratuitement.",
  "Посмотрите короткое видео и получите этот набор бесплатно.",
  "短い動画を見ると、このパックを無料でもらえます。",
  "Sieh dir ein kurzes Video an und erhalte dieses Paket gratis.",
  "观看一段短视频即可免费领取此礼包。",
  "觀看一段短影片即可免費領取此禮包。",
  "Bu paketi ücretsiz almak için kısa bir video izle.")
T("Shop/Btn_Buy", "Buy", "구매", "Comprar", "Comprar", "Acheter", "Купить", "購入", "Kaufen", "购买", "購買", "Satın al")
T("Shop/Title_Result", "You got it!", "획득했습니다!", "¡Conseguido!", "Você ganhou!", "Obtenu !", "Получено!",
  "ゲットしました！", "Erhalten!", "获得奖励！", "獲得獎勵！", "Kazandın!")
T("Shop/Title_ResultMati", "Mati received", "마티 획득", "Mati recibidos", "Mati recebidos", "Mati reçus",
  "Мати получены", "マティを獲得", "Mati erhalten", "获得玛蒂", "獲得瑪蒂", "Mati alındı")
T("Shop/Title_DailyPack", "Free pack", "무료 팩", "Paquete gratis", "Pacote grátis", "Pack gratuit",
  "Бесплатный набор", "無料パック", "Gratis-Paket", "免费礼包", "免費禮包", "Ücretsiz paket")
T("Shop/Title_LimitedBuilding", "Limited building", "한정 건물", "Edificio limitado", "Construção limitada",
  "Bâtiment limité", "Особое здание", "期間限定の建物", "Limitiertes Gebäude", "限定建筑", "限定建築", "Sınırlı bina")
T("Shop/Desc_OfferWall", "Complete offers from our partners to earn Mati.",
  "파트너 제안을 완료하고 마티를 받으세요.",
  "Completa ofertas de nuestros socios y gana Mati.",
  "Complete ofertas dos nossos parceiros e ganhe Mati.",
  "Terminez des offres de nos partenaires pour gagner des Mati.",
  "Выполняйте предложения партнёров и получайте мати.",
  "パートナーのオファーをクリアしてマティをもらおう。",
  "Erfülle Angebote unserer Partner und verdiene Mati.",
  "完成合作伙伴的任务即可赚取玛蒂。",
  "完成合作夥伴的任務即可賺取瑪蒂。",
  "Mati kazanmak için ortaklarımızın tekliflerini tamamla.")
T("Shop/Btn_OfferWall", "Free Mati", "무료 마티", "Mati gratis", "Mati grátis", "Mati gratuits", "Мати даром",
  "無料マティ", "Gratis-Mati", "免费玛蒂", "免費瑪蒂", "Ücretsiz Mati")
T("Alert/RewardCooltimeLimit", "You already took this pack. A new one comes soon.",
  "이미 받은 팩입니다. 곧 새 팩이 준비됩니다.",
  "Ya has recogido este paquete. Pronto llegará otro.",
  "Você já pegou este pacote. Logo chega outro.",
  "Vous avez déjà pris ce pack. Un nouveau arrive bientôt.",
  "Вы уже забрали этот набор. Скоро будет новый.",
  "このパックは受け取り済みです。もうすぐ次のパックが届きます。",
  "Du hast dieses Paket schon abgeholt. Bald kommt ein neues.",
  "你已经领取过这个礼包了，新的礼包很快就来。",
  "你已經領取過這個禮包了，新的禮包很快就來。",
  "Bu paketi zaten aldın. Yakında yenisi gelecek.")
T("Tutorial/S001_04", "Welcome to the shop! Trade Mati for gold and lava, or watch a video for a free pack. Close the shop when you're ready.",
  "상점에 온 걸 환영해요! 마티로 골드와 용암을 사거나, 영상을 보고 무료 팩을 받아 보세요. 다 보면 상점을 닫아 주세요.",
  "¡Bienvenido a la tienda! Cambia Mati por oro y lava, o mira un vídeo para un paquete gratis. Cierra la tienda cuando quieras.",
  "Bem-vindo à loja! Troque Mati por ouro e lava, ou assista a um vídeo para ganhar um pacote grátis. Feche a loja quando quiser.",
  "Bienvenue à la boutique ! Échangez des Mati contre de l'or et de la lave, ou regardez une vidéo pour un pack gratuit. Fermez-la ensuite.",
  "Добро пожаловать в магазин! Меняйте мати на золото и лаву или смотрите видео ради бесплатного набора. Потом закройте магазин.",
  "ショップへようこそ！マティでゴールドや溶岩が買えて、動画を見れば無料パックももらえます。見終わったらショップを閉じてね。",
  "Willkommen im Shop! Tausche Mati gegen Gold und Lava oder sieh ein Video für ein Gratis-Paket. Schließ den Shop danach.",
  "欢迎来到商店！用玛蒂兑换金币和熔岩，或者看视频领取免费礼包。看完就关闭商店吧。",
  "歡迎來到商店！用瑪蒂兌換金幣和熔岩，或者看影片領取免費禮包。看完就關閉商店吧。",
  "Mağazaya hoş geldin! Mati ile altın ve lav al ya da ücretsiz paket için video izle. Hazır olunca mağazayı kapat.")
