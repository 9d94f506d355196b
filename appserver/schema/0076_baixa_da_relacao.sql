-- The write-off of a delivery list and what it reaches: the pickups it collected, the occurrences
-- posted on pickups through a list, and the carrier's current account. IF NOT EXISTS: the
-- occurrence, current-account and RPA screens own those tables and may create them first.

-- the collection date the write-off wrote, so its reversal takes back only that
ALTER TABLE RelacaoDeEntregaColeta ADD COLUMN DataDaColetaDaBaixa DATETIME;

-- An occurrence posted on a pickup order. Usuario and the list columns name who posted it and
-- the list it was posted through.
CREATE TABLE IF NOT EXISTS ColetaOcorrencia (
    Filial VARCHAR(2) NOT NULL,
    Lancamento VARCHAR(12) NOT NULL,
    FilialLancamento VARCHAR(2),
    Controle VARCHAR(12),
    DataDaOcorrencia DATETIME,
    SerieDaOcorrencia VARCHAR(3),
    CodigoDaOcorrencia VARCHAR(10),
    SituacaoDaOcorrencia VARCHAR(25),
    Solucionada VARCHAR(3),
    DataDeLancamento DATETIME,
    Usuario VARCHAR(25),
    FilialRE VARCHAR(2),
    Serie VARCHAR(12),
    RelacaoDeEntrega VARCHAR(8),
    CONSTRAINT PK_ColetaOcorrencia PRIMARY KEY (Filial, Lancamento)
);
CREATE INDEX IF NOT EXISTS IX_ColetaOcorrencia_Coleta ON ColetaOcorrencia (FilialLancamento, Controle, Solucionada);

CREATE TABLE IF NOT EXISTS ColetaOcorrenciaHst (
    Filial VARCHAR(2) NOT NULL,
    Lancamento VARCHAR(12) NOT NULL,
    Linha VARCHAR(3) NOT NULL,
    Historico VARCHAR(100),
    CONSTRAINT PK_ColetaOcorrenciaHst PRIMARY KEY (Filial, Lancamento, Linha)
);

-- The carriers' current account: movements and their items.
CREATE TABLE IF NOT EXISTS MovimentoDeAutonomo (
    FilialLancamento CHAR(2) NOT NULL,
    Lancamento CHAR(12) NOT NULL,
    Veiculo CHAR(10),
    Periodo CHAR(5),
    RegistroDeSistema CHAR(3),
    Situacao VARCHAR(30),
    Filial CHAR(2),
    Serie VARCHAR(12),
    RelacaoDeEntrega CHAR(8),
    Titular VARCHAR(20),
    InicioDoPeriodo DATETIME,
    FimDoPeriodo DATETIME,
    FilialRecibo CHAR(2),
    NumeroDoRecibo CHAR(8),
    CONSTRAINT PK_MovimentoDeAutonomo PRIMARY KEY (FilialLancamento, Lancamento)
);
CREATE INDEX IF NOT EXISTS IX_MovimentoDeAutonomo_RE ON MovimentoDeAutonomo (Filial, Serie, RelacaoDeEntrega);

CREATE TABLE IF NOT EXISTS MovimentoDeAutonomoCC (
    FilialLancamento CHAR(2) NOT NULL,
    Lancamento CHAR(12) NOT NULL,
    Sequencia VARCHAR(5) NOT NULL,
    CodigoDoLancamento CHAR(3),
    DataDoLancamento DATETIME,
    Debito FLOAT,
    Credito FLOAT,
    Observacao VARCHAR(150),
    FilialCVF CHAR(2),
    ControleCVF CHAR(12),
    FilialRecibo VARCHAR(2),
    NumeroDoRecibo VARCHAR(8),
    CONSTRAINT PK_MovimentoDeAutonomoCC PRIMARY KEY (FilialLancamento, Lancamento, Sequencia)
);

-- The delivery lists an RPA receipt paid.
CREATE TABLE IF NOT EXISTS RPARelacaoDeEntrega (
    Filial CHAR(2) NOT NULL,
    NumeroDoRecibo CHAR(8) NOT NULL,
    FilialRelacaoDeEntrega CHAR(2) NOT NULL,
    SerieRelacaoDeEntrega VARCHAR(12) NOT NULL,
    RelacaoDeEntrega CHAR(8) NOT NULL,
    Emissao DATETIME,
    Debito FLOAT,
    Credito FLOAT,
    CONSTRAINT PK_RPARelacaoDeEntrega PRIMARY KEY (Filial, NumeroDoRecibo, FilialRelacaoDeEntrega, SerieRelacaoDeEntrega,
                                                   RelacaoDeEntrega)
);
CREATE INDEX IF NOT EXISTS IX_RPARelacaoDeEntrega_RE ON RPARelacaoDeEntrega (FilialRelacaoDeEntrega, SerieRelacaoDeEntrega,
                                                                             RelacaoDeEntrega);

-- The system code the write-off credits the list's pay under; an installation's own row is kept.
INSERT INTO ContaCorrenteParaFrete (CodigoDoLancamento, Descricao, DebitoCredito, TipoLancamento, Sistema)
SELECT '020', 'VALOR DA RELACAO DE ENTREGA', 'C', 'CONTRATO DE VIAGEM', 'SIM'
WHERE NOT EXISTS (SELECT 1 FROM ContaCorrenteParaFrete WHERE CodigoDoLancamento = '020');
