-- The remittances of a shipper on the DataSul ERP: one row a received file (a batch), its lines
-- in two halves, and under each recipient line the correction row the clerk edits before the
-- batch is released and its bills generated.
CREATE TABLE EDIDATASULARQUIVO (
    Chave VARCHAR(20) NOT NULL,
    NomeDoArquivo VARCHAR(300),
    DataImportacao DATETIME,
    ImportadoPor CHAR(20),
    GeradoCtrc CHAR(3),
    LoteLiberado CHAR(3),
    CONSTRAINT PK_EDIDATASULARQUIVO PRIMARY KEY (Chave)
);
CREATE INDEX IX_EDIDATASULARQUIVO_DataImportacao ON EDIDATASULARQUIVO (DataImportacao);

CREATE TABLE EDIDATASULARQUIVOMOVIMENTO (
    Chave VARCHAR(20) NOT NULL,
    SequenciaLinha CHAR(5) NOT NULL,
    Linha1 CHAR(206),
    Linha2 VARCHAR(250),
    CONSTRAINT PK_EDIDATASULARQUIVOMOVIMENTO PRIMARY KEY (Chave, SequenciaLinha)
);

CREATE TABLE EDIDATASULARQUIVOACERTO (
    Chave VARCHAR(20) NOT NULL,
    SequenciaLinha CHAR(5) NOT NULL,
    Cnpj CHAR(20),
    IncricaoEstadual VARCHAR(20),
    RazaoSocial VARCHAR(60),
    TipoDeEndereco VARCHAR(26),
    Endereco VARCHAR(60),
    Numero VARCHAR(40),
    Bairro VARCHAR(60),
    Cidade VARCHAR(60),
    Uf CHAR(2),
    Cep CHAR(9),
    CONSTRAINT PK_EDIDATASULARQUIVOACERTO PRIMARY KEY (Chave, SequenciaLinha)
);
