-- Freight quotations: the quotation, its items with the freight worked out for each, the
-- cubage measurements and the history lines. Keys and numbers come from the server's
-- numbering when the provider stores a new row (counters "Cotacao", "CotacaoItem",
-- "CotacaoCubagem").
-- Money columns are FLOAT like the freight table's: the freight engine works in doubles and
-- rounds to cents itself.

CREATE TABLE Cotacao (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    FilialDestino CHAR(2),
    FilialOrigem CHAR(2),
    Data DATETIME,
    CnpjDoCliente VARCHAR(20),
    Usuario VARCHAR(50),
    PessoaCliente VARCHAR(50),
    Fone VARCHAR(50),
    Situacao VARCHAR(10),
    Obs1 VARCHAR(100),
    Obs2 VARCHAR(100),
    Obs3 VARCHAR(100),
    FreteTotal FLOAT,
    Peso FLOAT,
    PesoCubado FLOAT,
    MetragemCubica FLOAT,
    Volumes INTEGER,
    CONSTRAINT PK_Cotacao PRIMARY KEY (FilialLancamento, Controle)
);
CREATE INDEX IX_Cotacao_Situacao ON Cotacao (FilialLancamento, Situacao);
CREATE INDEX IX_Cotacao_Data ON Cotacao (FilialLancamento, Data);

CREATE TABLE CotacaoItem (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Sequencia CHAR(6) NOT NULL,
    NotaFiscal VARCHAR(12),
    Valumes INTEGER,
    Peso FLOAT,
    PesoCubado FLOAT,
    MetragemCubica FLOAT,
    Razao FLOAT,
    ValorDaNota FLOAT,
    UfColeta CHAR(2),
    CidadeColeta VARCHAR(60),
    Coleta VARCHAR(6),
    UfEntrega CHAR(2),
    CidadeEntrega VARCHAR(60),
    Entrega VARCHAR(6),
    CifFob VARCHAR(3),
    MeioDeTransporte VARCHAR(10),
    Observacao1 VARCHAR(100),
    Observacao2 VARCHAR(100),
    Situacao VARCHAR(10),
    FretePeso FLOAT,
    FreteValor FLOAT,
    FretePercentual FLOAT,
    FretePesoExcedente FLOAT,
    FreteCat FLOAT,
    FreteDespacho FLOAT,
    FretePorNotaFiscal FLOAT,
    FreteTaxas FLOAT,
    FreteGris FLOAT,
    FretePedagio FLOAT,
    FreteSeguro FLOAT,
    FreteColeta FLOAT,
    FreteEntrega FLOAT,
    FreteOutros FLOAT,
    FreteIcmsIss FLOAT,
    FreteBaseDeCalculo FLOAT,
    FreteAliquotaIcms FLOAT,
    FreteAliquotaIss FLOAT,
    FreteIcms FLOAT,
    FreteIss FLOAT,
    FreteTotal FLOAT,
    FreteAdeme FLOAT,
    TipoDeDocumento VARCHAR(4),
    ObservacaoDoIcms VARCHAR(150),
    Tabela VARCHAR(20),
    Vigencia VARCHAR(3),
    Rota VARCHAR(5),
    Tarifa VARCHAR(5),
    CONSTRAINT PK_CotacaoItem PRIMARY KEY (FilialLancamento, Controle, Sequencia)
);

CREATE TABLE CotacaoCubagem (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Ordem CHAR(6) NOT NULL,
    NotaFiscal VARCHAR(12),
    Altura FLOAT,
    Largura FLOAT,
    Comprimento FLOAT,
    Quantidade INTEGER,
    MetragemCubica FLOAT,
    PesoCubado FLOAT,
    CONSTRAINT PK_CotacaoCubagem PRIMARY KEY (FilialLancamento, Controle, Ordem)
);

CREATE TABLE CotacaoHistorico (
    Id AUTOINC,
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Filial CHAR(2),
    Sigla VARCHAR(6),
    Data DATETIME,
    Usuario VARCHAR(50),
    Historico VARCHAR(255)
);
CREATE INDEX IX_CotacaoHistorico_Cotacao ON CotacaoHistorico (FilialLancamento, Controle);

-- Read by the quotation and kept by other registers (sender e-mail accounts per branch and
-- kind, served cities, client regions); created here only where no earlier file did.
CREATE TABLE IF NOT EXISTS TipoDeInformacao (
    Filial CHAR(2) NOT NULL,
    TipoDeInformacao VARCHAR(30) NOT NULL,
    EmailDeEnvio VARCHAR(100),
    Nome VARCHAR(60),
    ServidorSmtp VARCHAR(100),
    ServidorPop3 VARCHAR(100),
    Usuario VARCHAR(100),
    Senha VARCHAR(200),
    Assunto VARCHAR(100),
    Porta INTEGER,
    ExigeConexaoSegura VARCHAR(3),
    CONSTRAINT PK_TipoDeInformacao PRIMARY KEY (Filial, TipoDeInformacao)
);

CREATE TABLE IF NOT EXISTS CidadeAtendidaPelaFilial (
    Filial CHAR(2) NOT NULL,
    CodigoDaCidade CHAR(6) NOT NULL,
    Regiao VARCHAR(6),
    CONSTRAINT PK_CidadeAtendidaPelaFilial PRIMARY KEY (Filial, CodigoDaCidade)
);

CREATE TABLE IF NOT EXISTS RegioesNomeCidade (
    Cliente VARCHAR(20) NOT NULL,
    CodigoDaRegiao VARCHAR(6) NOT NULL,
    CodigoDaCidade VARCHAR(6) NOT NULL,
    CONSTRAINT PK_RegioesNomeCidade PRIMARY KEY (Cliente, CodigoDaCidade)
);
