-- What the bill of lading query screen reads of subsystems not built yet: the delivery lists that
-- carried a bill, and the receivables (invoice, instalments, their account entries and the entry
-- types). Created here once, at their documented sizes; their owners' issues extend them with
-- ALTER TABLE and never create them again.

-- Delivery lists: the list and the bills it carries.
CREATE TABLE IF NOT EXISTS RelacaoDeEntrega (
    Filial CHAR(2) NOT NULL,
    Serie CHAR(3) NOT NULL,
    RelacaoDeEntrega CHAR(8) NOT NULL,
    Emissao DATETIME,
    Placa VARCHAR(10),
    SegundaPlaca VARCHAR(10),
    Motorista VARCHAR(20),
    Proprietario VARCHAR(20),
    Situacao VARCHAR(30),
    FilialContrato CHAR(2),
    ControleContrato CHAR(12),
    CONSTRAINT PK_RelacaoDeEntrega PRIMARY KEY (Filial, Serie, RelacaoDeEntrega)
);

CREATE TABLE IF NOT EXISTS RelacaoDeEntregaConhecimento (
    Filial CHAR(2) NOT NULL,
    Serie CHAR(3) NOT NULL,
    RelacaoDeEntrega CHAR(8) NOT NULL,
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    SerieDoConhecimento VARCHAR(12),
    Conhecimento VARCHAR(12),
    CONSTRAINT PK_RelacaoDeEntregaConhecimento PRIMARY KEY (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle)
);
CREATE INDEX IF NOT EXISTS IX_RelacaoDeEntregaConhecimento_Ctrc ON RelacaoDeEntregaConhecimento (FilialLancamento, Controle);

-- Receivables: the invoice header.
CREATE TABLE IF NOT EXISTS ContaReceber (
    Empresa CHAR(2) NOT NULL,
    Fatura CHAR(8) NOT NULL,
    SerieDaFatura CHAR(3) NOT NULL,
    Cnpj VARCHAR(20),
    Cadastro DATETIME,
    Emissao DATETIME,
    CondicaoDeFaturamento CHAR(3),
    ValorDaFatura FLOAT,
    Desconto FLOAT,
    Refaturado FLOAT,
    TaxaDeJurosAoDia FLOAT,
    MultaPorAtraso FLOAT,
    NumeroDoLote VARCHAR(20),
    SituacaoImpressao VARCHAR(30),
    SituacaoDaFatura VARCHAR(10),
    Conta CHAR(4),
    Custo CHAR(4),
    CONSTRAINT PK_ContaReceber PRIMARY KEY (Empresa, Fatura, SerieDaFatura)
);

-- The invoice's instalments.
CREATE TABLE IF NOT EXISTS ContaReceberDuplicata (
    Empresa CHAR(2) NOT NULL,
    Fatura CHAR(8) NOT NULL,
    SerieDaFatura CHAR(3) NOT NULL,
    Ordem CHAR(7) NOT NULL,
    Vencimento DATETIME,
    Liquidacao DATETIME,
    ValorDaDuplicata FLOAT,
    Saldo FLOAT,
    Desconto FLOAT,
    ValorJurosAoDia FLOAT,
    ValorDaMulta FLOAT,
    ValorTaxaBancaria FLOAT,
    ValorDoJuros FLOAT,
    Acrescimo FLOAT,
    Multa CHAR(3),
    Portador CHAR(3),
    SituacaoDaDuplicata VARCHAR(30),
    CodigoDoProduto VARCHAR(10),
    Bloqueto CHAR(3),
    SituacaoImpressaoBloqueto VARCHAR(30),
    NossoNumero VARCHAR(15),
    Banco VARCHAR(6),
    IdentificacaoDaOcorrencia VARCHAR(10),
    EnviadaPorEmail CHAR(3),
    GeraRemessa CHAR(3),
    ArquivoRemessa VARCHAR(100),
    DataDaRemessa DATETIME,
    InstrucaoCodificada VARCHAR(6),
    ComplementoInstrucaoCodificada INTEGER,
    InstrucaoLivre01 VARCHAR(100),
    InstrucaoLivre02 VARCHAR(100),
    InstrucaoLivre03 VARCHAR(100),
    InstrucaoLivre04 VARCHAR(100),
    InstrucaoLivre05 VARCHAR(100),
    CONSTRAINT PK_ContaReceberDuplicata PRIMARY KEY (Empresa, Fatura, SerieDaFatura, Ordem)
);

-- The instalment's current account.
CREATE TABLE IF NOT EXISTS ContaReceberDuplicataCC (
    Empresa CHAR(2) NOT NULL,
    Fatura CHAR(8) NOT NULL,
    SerieDaFatura CHAR(3) NOT NULL,
    Ordem CHAR(7) NOT NULL,
    OrdemDeLancamento CHAR(3) NOT NULL,
    CodigoDeLancamento CHAR(3),
    DataDoProcessamento DATETIME,
    DataDoLancamento DATETIME,
    Debito FLOAT,
    Credito FLOAT,
    Estornado CHAR(3),
    CONSTRAINT PK_ContaReceberDuplicataCC PRIMARY KEY (Empresa, Fatura, SerieDaFatura, Ordem, OrdemDeLancamento)
);

-- Entry types of the instalments' accounts (codes "001" to "050" are the system's).
CREATE TABLE IF NOT EXISTS ContaReceberTipoDeLancamento (
    CodigoDoLancamento CHAR(3) NOT NULL,
    Descricao VARCHAR(60),
    Estorno CHAR(3),
    CONSTRAINT PK_ContaReceberTipoDeLancamento PRIMARY KEY (CodigoDoLancamento)
);
