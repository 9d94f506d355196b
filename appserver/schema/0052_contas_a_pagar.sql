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
    DataDoCadastro DATETIME,   -- when it was entered (the main window's payables panel shows it)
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

-- Toll routes and their plazas, priced per vehicle category, read by the freight contract's toll
-- dialog. Kept by the toll registers; created here if those registers have not been built yet.
CREATE TABLE IF NOT EXISTS Rota (
    CodigoDaRota CHAR(5) NOT NULL,
    Rota VARCHAR(60),
    FilialOrigem CHAR(2),
    FilialDestino CHAR(2),
    CONSTRAINT PK_Rota PRIMARY KEY (CodigoDaRota)
);

CREATE TABLE IF NOT EXISTS Pedagio (
    CodigoDoPedagio CHAR(5) NOT NULL,
    Rodovia VARCHAR(60),
    Descricao VARCHAR(100),
    Cidade VARCHAR(60),
    Sentido VARCHAR(15),
    Categoria01 FLOAT,
    Categoria02 FLOAT,
    Categoria03 FLOAT,
    Categoria04 FLOAT,
    Categoria05 FLOAT,
    Categoria06 FLOAT,
    CONSTRAINT PK_Pedagio PRIMARY KEY (CodigoDoPedagio)
);

CREATE TABLE IF NOT EXISTS PedagioRota (
    CodigoDoPedagio CHAR(5) NOT NULL,
    CodigoDaRota CHAR(5) NOT NULL,
    Sentido INTEGER,
    CONSTRAINT PK_PedagioRota PRIMARY KEY (CodigoDaRota, CodigoDoPedagio)
);
