-- What the service centre follows besides what the quotation register keeps: the hour typed
-- with the quotation, its release state and how long it is valid; and the partner carriers'
-- delivery lists with the pickups and bills they hold, whose number the pickup grid shows when
-- no own delivery list holds the pickup. A client that is a partner carrier is marked by a
-- positive Parceria.
ALTER TABLE CLIENTE ADD COLUMN Parceria INTEGER;
ALTER TABLE Cotacao ADD COLUMN Hora VARCHAR(8);
ALTER TABLE Cotacao ADD COLUMN StatusCotacao VARCHAR(30);
ALTER TABLE Cotacao ADD COLUMN Validade DATETIME;
CREATE TABLE IF NOT EXISTS REParceria (
    Filial CHAR(2) NOT NULL,
    Serie VARCHAR(12) NOT NULL,
    NumeroRE CHAR(8) NOT NULL,
    DataEmissao DATETIME,
    Placa VARCHAR(10),
    Motorista VARCHAR(20),
    Tipo VARCHAR(10),
    Transportadora VARCHAR(20),
    Observacao VARCHAR(200),
    Conferente VARCHAR(50),
    Situacao VARCHAR(50),
    DataDaBaixa DATETIME,
    CONSTRAINT PK_REParceria PRIMARY KEY (Filial, Serie, NumeroRE)
);
CREATE TABLE IF NOT EXISTS REParceriaConhecimento (
    Filial CHAR(2) NOT NULL,
    NumeroRE CHAR(8) NOT NULL,
    Serie VARCHAR(12) NOT NULL,
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Transportadora VARCHAR(20),
    Conhecimento CHAR(8),
    NotaFiscal CHAR(8),
    Coleta CHAR(8),
    Peso FLOAT,
    Valor FLOAT,
    Volume VARCHAR(10),
    DataEntrega DATETIME,
    Ocorrencia VARCHAR(100),
    ValorFrete FLOAT,
    ValorICMS FLOAT,
    Percentual FLOAT,
    CONSTRAINT PK_REParceriaConhecimento PRIMARY KEY (Filial, Serie, NumeroRE, FilialLancamento, Controle)
);
CREATE INDEX IF NOT EXISTS IX_REParceriaConhecimento_Doc ON REParceriaConhecimento (FilialLancamento, Controle);
