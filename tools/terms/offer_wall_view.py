# The stand-in offer wall's own screen (a plain view over the game with its close button).

T("Service/Title_OfferWall", "Free Mati offers", "무료 마티 제안", "Ofertas de Mati gratis", "Ofertas de Mati grátis",
  "Offres de Mati gratuits", "Бесплатные Мати", "無料マティのオファー", "Gratis-Mati-Angebote", "免费玛蒂奖励",
  "免費瑪蒂獎勵", "Ücretsiz Mati teklifleri")
