-- Campaign deliveries of the sales and campaigns subsystem, as the delivery-list printouts read
-- them: the campaign's name, its brands and stores, and the bill's campaign (until now a column
-- of the outgoing invoice only). IF NOT EXISTS: the campaign screens own these tables.
ALTER TABLE CampanhaVRK ADD COLUMN DescricaoDaCampanha VARCHAR(50);

CREATE TABLE IF NOT EXISTS CampanhaBandeira (
    Filial CHAR(2) NOT NULL,
    CodigoDaCampanha CHAR(10) NOT NULL,
    CodigoDaBandeira CHAR(5) NOT NULL,
    Descricao VARCHAR(40),
    CONSTRAINT PK_CampanhaBandeira PRIMARY KEY (Filial, CodigoDaCampanha, CodigoDaBandeira)
);

CREATE TABLE IF NOT EXISTS CampanhaDestino (
    Filial CHAR(2) NOT NULL,
    CodigoDaCampanha CHAR(10) NOT NULL,
    CodigoDaBandeira CHAR(5) NOT NULL,
    CnpjDestinatario CHAR(20) NOT NULL,
    Ordem CHAR(5),
    Fantasia VARCHAR(30),
    RazaoSocial VARCHAR(60),
    NumeroDaLoja CHAR(10),
    NumeroDoRoteiro VARCHAR(20),
    DataDeEntrega DATETIME,
    HoraDeEntrega VARCHAR(5),
    Recebedor VARCHAR(60),
    Cargo VARCHAR(60),
    ComprovanteEntregue VARCHAR(3),
    CONSTRAINT PK_CampanhaDestino PRIMARY KEY (Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario)
);
CREATE INDEX IF NOT EXISTS IX_CampanhaDestino_Destinatario ON CampanhaDestino (Filial, CodigoDaCampanha, CnpjDestinatario);

ALTER TABLE Conhecimento ADD COLUMN FilialVRK CHAR(2);
ALTER TABLE Conhecimento ADD COLUMN CodigoDaCampanhaVRK VARCHAR(10);
CREATE INDEX IF NOT EXISTS IX_Conhecimento_CampanhaVRK ON Conhecimento (FilialVRK, CodigoDaCampanhaVRK);
