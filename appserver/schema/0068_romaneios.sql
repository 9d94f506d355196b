-- Romaneios: the bills gathered at a branch for one vehicle and one destination before they
-- travel. Numbers are the server's (eight digits per branch and series); the provider keeps the
-- bills' boarding rows pointing at the romaneio that holds them.

CREATE TABLE Romaneio (
    Filial CHAR(2) NOT NULL,
    Serie VARCHAR(12) NOT NULL,
    Romaneio CHAR(8) NOT NULL,
    FilialDestino CHAR(2),
    Placa VARCHAR(10),
    Data DATETIME,
    SituacaoDoRomaneio VARCHAR(30),
    CONSTRAINT PK_Romaneio PRIMARY KEY (Filial, Serie, Romaneio)
);
CREATE INDEX IX_Romaneio_Data ON Romaneio (Filial, Serie, Data);

CREATE TABLE RomaneioMovimento (
    Filial CHAR(2) NOT NULL,
    Serie VARCHAR(12) NOT NULL,
    Romaneio CHAR(8) NOT NULL,
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Remetente VARCHAR(60),
    Destinatario VARCHAR(60),
    Conhecimento CHAR(12),
    Peso FLOAT,
    PesoCubado FLOAT,
    ValorDaNota FLOAT,
    FreteTotal FLOAT,
    DataDeEmissao DATETIME,
    CONSTRAINT PK_RomaneioMovimento PRIMARY KEY (Filial, Serie, Romaneio, FilialLancamento, Controle),
    CONSTRAINT FK_RomaneioMovimento FOREIGN KEY (Filial, Serie, Romaneio)
        REFERENCES Romaneio (Filial, Serie, Romaneio) ON DELETE CASCADE
);
-- A bill moved from one romaneio to another is found by its key.
CREATE INDEX IX_RomaneioMovimento_Cnh ON RomaneioMovimento (FilialLancamento, Controle);
