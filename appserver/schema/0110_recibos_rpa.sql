-- The autonomous carriers' payment receipts (RPA): the header, its entries, the delivery lists
-- and current-account movements it paid, and the payable made from it. Only the server's
-- methods write them. RPARelacaoDeEntrega came with the delivery-list write-off.

CREATE TABLE IF NOT EXISTS RPA (
    Filial CHAR(2) NOT NULL,
    NumeroDoRecibo CHAR(8) NOT NULL,
    Titular VARCHAR(20),
    DataDeCadastro DATETIME,
    DataDeEmissao DATETIME,
    DataDeAquisicao DATETIME,
    ValorBruto FLOAT,
    ValorLiquido FLOAT,
    BaseCalculoINSS FLOAT,
    AliquotaINSS FLOAT,
    BaseCalculoIRRF FLOAT,
    AliquotaIRRF FLOAT,
    BaseCalculoSestSenat FLOAT,
    AliquotaSestSenat FLOAT,
    RegistroDeSistema CHAR(3),
    Situacao VARCHAR(30),
    Veiculo CHAR(10),
    ContaPagarFilialLancamento CHAR(2),
    ContaPagarControle CHAR(12),
    CONSTRAINT PK_RPA PRIMARY KEY (Filial, NumeroDoRecibo)
);
-- the month's earlier receipts of a holder
CREATE INDEX IF NOT EXISTS IX_RPA_Titular ON RPA (Titular, DataDeCadastro);

CREATE TABLE IF NOT EXISTS RPALancamento (
    Filial CHAR(2) NOT NULL,
    NumeroDoRecibo CHAR(8) NOT NULL,
    Sequencia CHAR(3) NOT NULL,
    CodigoDoLancamento CHAR(3),
    Debito FLOAT,
    Credito FLOAT,
    Historico VARCHAR(120),
    CONSTRAINT PK_RPALancamento PRIMARY KEY (Filial, NumeroDoRecibo, Sequencia)
);

CREATE TABLE IF NOT EXISTS RPAMovimentoDeAutonomo (
    Filial CHAR(2) NOT NULL,
    NumeroDoRecibo CHAR(8) NOT NULL,
    FilialLancamento CHAR(2) NOT NULL,
    Lancamento CHAR(12) NOT NULL,
    CONSTRAINT PK_RPAMovimentoDeAutonomo PRIMARY KEY (Filial, NumeroDoRecibo, FilialLancamento, Lancamento)
);

CREATE TABLE IF NOT EXISTS RPAContaPagar (
    Filial CHAR(2) NOT NULL,
    NumeroDoRecibo CHAR(8) NOT NULL,
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    CONSTRAINT PK_RPAContaPagar PRIMARY KEY (Filial, NumeroDoRecibo, FilialLancamento, Controle)
);

-- a delivery list is paid by at most one receipt of the branch, whichever session stores it first
CREATE UNIQUE INDEX IF NOT EXISTS UX_RPARelacaoDeEntrega_Lista ON RPARelacaoDeEntrega (Filial, FilialRelacaoDeEntrega,
                                                                                      SerieRelacaoDeEntrega, RelacaoDeEntrega);
