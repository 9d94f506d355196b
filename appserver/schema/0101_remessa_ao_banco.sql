-- Collection's remittances: the per-account file numbering, the batches the server opens before
-- a file is written (confirmed once the file is on disk) and the occurrences sent and received
-- per duplicata, which the bank expenses report reads.
CREATE TABLE IF NOT EXISTS RemessaBanco (
    CodigoDaConta VARCHAR(3) NOT NULL,
    TipoDeOperacao VARCHAR(10) NOT NULL,
    NumeroDaRemessa VARCHAR(10),
    FormatoNumeroSequencial VARCHAR(10),
    ExtensaoDoArquivo VARCHAR(5),
    VarianteNomeArquivo VARCHAR(10),
    CONSTRAINT PK_RemessaBanco PRIMARY KEY (CodigoDaConta, TipoDeOperacao)
);

CREATE TABLE IF NOT EXISTS RemessaBancoLote (
    Lote INTEGER NOT NULL,
    CodigoDaConta VARCHAR(3) NOT NULL,
    Banco VARCHAR(6),
    NomeArquivo VARCHAR(255),
    NumeroArquivo INTEGER,
    Situacao VARCHAR(12) NOT NULL,
    Usuario VARCHAR(20),
    DataDeAbertura DATETIME,
    DataDeConfirmacao DATETIME,
    CONSTRAINT PK_RemessaBancoLote PRIMARY KEY (Lote)
);

CREATE TABLE IF NOT EXISTS RemessaBancoLoteDuplicata (
    Lote INTEGER NOT NULL,
    Empresa CHAR(2) NOT NULL,
    Fatura CHAR(8) NOT NULL,
    SerieDaFatura CHAR(3) NOT NULL,
    Ordem CHAR(7) NOT NULL,
    NossoNumero VARCHAR(15),
    CONSTRAINT PK_RemessaBancoLoteDuplicata PRIMARY KEY (Lote, Empresa, Fatura, SerieDaFatura, Ordem)
);

CREATE TABLE IF NOT EXISTS CONTARECEBERDUPLICATAREMRET (
    Empresa CHAR(2) NOT NULL,
    Fatura CHAR(8) NOT NULL,
    SerieDaFatura CHAR(3) NOT NULL,
    Ordem CHAR(7) NOT NULL,
    Linha INTEGER NOT NULL,
    CodigoDaConta VARCHAR(3),
    Banco VARCHAR(6),
    CodigoDaOcorrencia VARCHAR(6),
    TipoDeOcorrencia VARCHAR(10),
    DataDaOcorrencia DATETIME,
    DebitoCreditoEmConta DATETIME,
    DataDeProcessamento DATETIME,
    Usuario VARCHAR(20),
    ValorDaDespesa NUMERIC(15,2),
    OutrasDespesas NUMERIC(15,2),
    Iof NUMERIC(15,2),
    CodigoRejeicao1 VARCHAR(6),
    CodigoRejeicao2 VARCHAR(6),
    CodigoRejeicao3 VARCHAR(6),
    NomeArquivo VARCHAR(255),
    Lote INTEGER,
    CONSTRAINT PK_CONTARECEBERDUPLICATAREMRET PRIMARY KEY (Empresa, Fatura, SerieDaFatura, Ordem, Linha)
);
CREATE INDEX IX_CONTARECEBERDUPLICATAREMRET_Conta ON CONTARECEBERDUPLICATAREMRET (CodigoDaConta, TipoDeOcorrencia);
