-- Master-data registers: branch and company columns, sellers and their client links, the tax
-- tables (CFOP, ICMS, fiscal classifications, IRRF, INSS), ICMS exceptions per client and the
-- result of the tax-number check.

ALTER TABLE FILIAL ADD COLUMN Fax VARCHAR(40);
ALTER TABLE FILIAL ADD COLUMN NotaFiscalServico VARCHAR(3);
ALTER TABLE FILIAL ADD COLUMN NotaFiscalFormulario VARCHAR(4);
ALTER TABLE FILIAL ADD COLUMN Observacao1 VARCHAR(150);
ALTER TABLE FILIAL ADD COLUMN PagtoAgrupadoRE VARCHAR(3);
ALTER TABLE FILIAL ADD COLUMN PercentualParceria FLOAT;
ALTER TABLE FILIAL ADD COLUMN ValorMinimoParceria FLOAT;
ALTER TABLE FILIAL ADD COLUMN NfKgsAcima FLOAT;
ALTER TABLE FILIAL ADD COLUMN ValorPorKilo FLOAT;
ALTER TABLE FILIAL ADD COLUMN AIDF VARCHAR(25);
ALTER TABLE FILIAL ADD COLUMN SerieFortes VARCHAR(3);
ALTER TABLE FILIAL ADD COLUMN EstabelecimentoFortes VARCHAR(4);
ALTER TABLE FILIAL ADD COLUMN LimiteEmbarqueSeguro FLOAT;
ALTER TABLE FILIAL ADD COLUMN PastaDeAverbacao VARCHAR(255);

ALTER TABLE EMPRESA ADD COLUMN ManterCotacao INTEGER;
ALTER TABLE EMPRESA ADD COLUMN LogoTipo BLOB;

-- Senha holds a password hash, never the typed text.
CREATE TABLE VENDEDOR (
    Vendedor CHAR(3) NOT NULL,
    Filial CHAR(2),
    Nome VARCHAR(60),
    Senha VARCHAR(200),
    CnpjCpf VARCHAR(20),
    DeduzIcms VARCHAR(3),
    DeduzDesconto VARCHAR(3),
    PagaAcrescimo VARCHAR(3),
    CONSTRAINT PK_VENDEDOR PRIMARY KEY (Vendedor)
);

CREATE TABLE ClienteVendedor (
    Filial CHAR(2) NOT NULL,
    Cnpj VARCHAR(20) NOT NULL,
    Vendedor CHAR(3) NOT NULL,
    Comissao FLOAT,
    CONSTRAINT PK_ClienteVendedor PRIMARY KEY (Filial, Cnpj, Vendedor)
);

CREATE TABLE CFOP (
    Cfop VARCHAR(10) NOT NULL,
    TipoDeOperacao VARCHAR(10) NOT NULL,
    Descricao VARCHAR(200),
    CONSTRAINT PK_CFOP PRIMARY KEY (Cfop, TipoDeOperacao)
);

CREATE TABLE CfopHistorico (
    Cfop VARCHAR(10) NOT NULL,
    TipoDeOperacao VARCHAR(10) NOT NULL,
    Linha CHAR(3) NOT NULL,
    Historico VARCHAR(80),
    CONSTRAINT PK_CfopHistorico PRIMARY KEY (Cfop, TipoDeOperacao, Linha)
);

CREATE TABLE ICMS (
    UFOrigem CHAR(2) NOT NULL,
    UFDestino CHAR(2) NOT NULL,
    AliquotaContribuinte FLOAT,
    AliquotaNaoContribuinte FLOAT,
    AliquotaAcidente FLOAT,
    AliquotaRoubo FLOAT,
    CONSTRAINT PK_ICMS PRIMARY KEY (UFOrigem, UFDestino)
);

CREATE TABLE CLASSIFICACAOFISCAL (
    ClassificaoFiscal VARCHAR(10) NOT NULL,
    Descricao VARCHAR(150),
    CONSTRAINT PK_CLASSIFICACAOFISCAL PRIMARY KEY (ClassificaoFiscal)
);

CREATE TABLE IRRF (
    Codigo CHAR(3) NOT NULL,
    DeducaoDependente FLOAT,
    LimiteDeducaoEspecialAposentado FLOAT,
    ValorMinimoRetencao FLOAT,
    CONSTRAINT PK_IRRF PRIMARY KEY (Codigo)
);

CREATE TABLE IRRFFaixa (
    Codigo CHAR(3) NOT NULL,
    Ate FLOAT NOT NULL,
    Aliquota FLOAT,
    Deduzir FLOAT,
    CONSTRAINT PK_IRRFFaixa PRIMARY KEY (Codigo, Ate)
);

CREATE TABLE INSS (
    Codigo CHAR(3) NOT NULL,
    BaseDeCalculo FLOAT,
    Aliquota FLOAT,
    SalarioBaseMinimo FLOAT,
    SalarioBaseMaximo FLOAT,
    LimiteMaximo FLOAT,
    CONSTRAINT PK_INSS PRIMARY KEY (Codigo)
);

CREATE TABLE IcmsDiferenciado (
    Cnpj CHAR(20) NOT NULL,
    Aliquota FLOAT,
    CONSTRAINT PK_IcmsDiferenciado PRIMARY KEY (Cnpj)
);

CREATE TABLE IcmsCabrunel (
    Codigo CHAR(3) NOT NULL,
    De FLOAT,
    Ate FLOAT,
    Valor FLOAT,
    CONSTRAINT PK_IcmsCabrunel PRIMARY KEY (Codigo)
);

CREATE TABLE CNPJINSCRICAOERRADO (
    Filial CHAR(2),
    Cnpj VARCHAR(20) NOT NULL,
    Inscricao VARCHAR(20),
    RazaoSocial VARCHAR(60),
    Uf CHAR(2),
    Cadastro DATETIME,
    Ativo VARCHAR(3),
    CnpjErrado VARCHAR(3),
    InscricaoErrada VARCHAR(3),
    CONSTRAINT PK_CNPJINSCRICAOERRADO PRIMARY KEY (Cnpj)
);

-- The state's name, for lists that show "UF - Estado".
ALTER TABLE ESTADO ADD COLUMN Estado VARCHAR(30);

-- New city codes continue after the cities already registered.
INSERT INTO Numeracao (Nome, Ultimo)
SELECT 'CodigoDaCidade', COALESCE(MAX(CAST(CodigoDaCidade AS INTEGER)), 0) FROM CIDADE
WHERE NOT EXISTS (SELECT 1 FROM Numeracao WHERE Nome = 'CodigoDaCidade');
