-- Accounts payable: the payable, its instalments and the postings on each instalment. The
-- freight contracts' server writes the payable of a printed contract here; the finance screens
-- add what they use to these tables rather than creating second ones.

CREATE TABLE ContaPagar (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    TipoDeConta VARCHAR(20),
    Chave VARCHAR(20),
    Fornecedor VARCHAR(20),
    Diversos VARCHAR(60),
    Conta CHAR(4),
    Custo CHAR(4),
    Filial CHAR(2),
    DataDaCompra DATETIME,
    ValorDaCompra FLOAT,
    Parcelas INTEGER,
    MultaPorAtraso FLOAT,
    JurosAoDia FLOAT,
    FreferenciaPagamento VARCHAR(30),
    CONSTRAINT PK_ContaPagar PRIMARY KEY (FilialLancamento, Controle)
);
CREATE INDEX IX_ContaPagar_Chave ON ContaPagar (TipoDeConta, Chave);

CREATE TABLE ContaPagarDuplicata (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Ordem CHAR(7) NOT NULL,
    Vencimento DATETIME,
    Valor FLOAT,
    DataDaLiquidacao DATETIME,
    SituacaoDaDuplicata VARCHAR(20),
    Saldo FLOAT,
    Adiantamento FLOAT,
    Desconto FLOAT,
    Juros FLOAT,
    RealOuEstimativa CHAR(10),
    CONSTRAINT PK_ContaPagarDuplicata PRIMARY KEY (FilialLancamento, Controle, Ordem),
    CONSTRAINT FK_ContaPagarDuplicata FOREIGN KEY (FilialLancamento, Controle)
        REFERENCES ContaPagar (FilialLancamento, Controle)
);

CREATE TABLE ContaPagarDuplicataCC (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Ordem CHAR(7) NOT NULL,
    Sequencia CHAR(3) NOT NULL,
    CodigoDeLancamento CHAR(3),
    DataDoLancamento DATETIME,
    Debito FLOAT,
    Credito FLOAT,
    CONSTRAINT PK_ContaPagarDuplicataCC PRIMARY KEY (FilialLancamento, Controle, Ordem, Sequencia),
    CONSTRAINT FK_ContaPagarDuplicataCC FOREIGN KEY (FilialLancamento, Controle, Ordem)
        REFERENCES ContaPagarDuplicata (FilialLancamento, Controle, Ordem)
);
