# The visitors' gifts and video offers.
# Languages: en, ko, es, pt, fr, ru, ja, de, zh-CN, zh-TW, tr.

T("Village/Title_VisitorGift", "A visitor's gift", "방문객의 선물", "Regalo de un visitante", "Presente de um visitante",
  "Cadeau d'un visiteur", "Подарок гостя", "観光客からのプレゼント", "Geschenk eines Besuchers", "游客的礼物", "遊客的禮物",
  "Ziyaretçi hediyesi")
T("Village/Title_VisitorOffer", "A visitor's offer", "방문객의 제안", "Oferta de un visitante", "Oferta de um visitante",
  "Offre d'un visiteur", "Предложение гостя", "観光客からの提案", "Angebot eines Besuchers", "游客的提议", "遊客的提議",
  "Ziyaretçi teklifi")
T("Village/Desc_AdFreeReward", "Watch a short video and this reward is yours, free.",
  "짧은 영상을 보면 이 보상을 무료로 받을 수 있어요.",
  "Mira un vídeo corto y esta recompensa será tuya gratis.",
  "Assista a um vídeo curto e ganhe esta recompensa de graça.",
  "Regardez une courte vidéo et cette récompense est à vous, gratuitement.",
  "Посмотрите короткое видео, и эта награда ваша — бесплатно.",
  "短い動画を見ると、この報酬を無料でもらえます。",
  "Sieh dir ein kurzes Video an und die Belohnung gehört dir, gratis.",
  "观看一段短视频，即可免费获得这份奖励。",
  "觀看一段短影片，即可免費獲得這份獎勵。",
  "Kısa bir video izle, bu ödül ücretsiz senin olsun.")
T("Village/Title_VisitorCard", "A new building!", "새 건물!", "¡Un edificio nuevo!", "Uma nova construção!",
  "Un nouveau bâtiment !", "Новое здание!", "新しい建物！", "Ein neues Gebäude!", "新建筑！", "新建築！", "Yeni bir bina!")
