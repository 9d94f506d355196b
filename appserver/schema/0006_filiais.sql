-- Branch settings: the forms, series and layout codes each branch prints with, the cities a
-- branch serves and the transshipment branches, client regions and delivery deadlines,
-- sectors with their postal-code ranges, holidays and weeks, and four small catalogues.
-- Tables another register group may also create are created only when missing.

CREATE TABLE IF NOT EXISTS FORMULARIO (
    TipoDeFormulario VARCHAR(30) NOT NULL,
    CONSTRAINT PK_FORMULARIO PRIMARY KEY (TipoDeFormulario)
);

CREATE TABLE IF NOT EXISTS FORMULARIOCODIGO (
    TipoDeFormulario VARCHAR(30) NOT NULL,
    CodigoDoFormulario VARCHAR(4) NOT NULL,
    Descricao VARCHAR(60),
    CONSTRAINT PK_FORMULARIOCODIGO PRIMARY KEY (TipoDeFormulario, CodigoDoFormulario)
);

CREATE TABLE IF NOT EXISTS FORMULARIOSERIE (
    Serie VARCHAR(12) NOT NULL,
    TipoDeFormulario VARCHAR(30),
    Descricao VARCHAR(60),
    CONSTRAINT PK_FORMULARIOSERIE PRIMARY KEY (Serie)
);

-- One layout code per branch, form type and series: the print dispatchers read exactly one.
CREATE TABLE IF NOT EXISTS FormularioSerieFilial (
    Filial CHAR(2) NOT NULL,
    Serie VARCHAR(12) NOT NULL,
    TipoDeFormulario VARCHAR(30) NOT NULL,
    CodigoDoFormulario VARCHAR(4),
    Descricao VARCHAR(60),
    CONSTRAINT PK_FormularioSerieFilial PRIMARY KEY (Filial, TipoDeFormulario, Serie)
);

CREATE TABLE IF NOT EXISTS REGIAO (
    Regiao VARCHAR(6) NOT NULL,
    Descricao VARCHAR(60),
    CONSTRAINT PK_REGIAO PRIMARY KEY (Regiao)
);

-- A served city always names its branch: a blank one would serve the city for nobody.
CREATE TABLE IF NOT EXISTS CidadeAtendidaPelaFilial (
    Filial CHAR(2) NOT NULL,
    CodigoDaCidade CHAR(6) NOT NULL,
    Regiao VARCHAR(6),
    CONSTRAINT PK_CidadeAtendidaPelaFilial PRIMARY KEY (Filial, CodigoDaCidade),
    CONSTRAINT CK_CidadeAtendidaPelaFilial_Filial CHECK (TRIM(Filial) <> '')
);
CREATE INDEX IF NOT EXISTS IX_CidadeAtendidaPelaFilial_Cidade ON CidadeAtendidaPelaFilial (CodigoDaCidade);

CREATE TABLE IF NOT EXISTS FILIALTRANSBORDO (
    FilialOrigem VARCHAR(2) NOT NULL,
    FilialDestino VARCHAR(2) NOT NULL,
    FilialTransbordo VARCHAR(2) NOT NULL,
    CONSTRAINT PK_FILIALTRANSBORDO PRIMARY KEY (FilialOrigem, FilialDestino)
);

CREATE TABLE IF NOT EXISTS REGIOES (
    Cliente VARCHAR(20) NOT NULL,
    CONSTRAINT PK_REGIOES PRIMARY KEY (Cliente)
);

CREATE TABLE IF NOT EXISTS REGIOESNOME (
    Cliente VARCHAR(20) NOT NULL,
    CodigoDaRegiao VARCHAR(6) NOT NULL,
    NomeDaRegiao VARCHAR(60),
    CONSTRAINT PK_REGIOESNOME PRIMARY KEY (Cliente, CodigoDaRegiao),
    CONSTRAINT FK_REGIOESNOME_REGIOES FOREIGN KEY (Cliente) REFERENCES REGIOES (Cliente) ON DELETE CASCADE
);

-- A city belongs to at most one region of a client. A client's regions and their cities go
-- with the client row, whoever deletes it.
CREATE TABLE IF NOT EXISTS REGIOESNOMECIDADE (
    Cliente VARCHAR(20) NOT NULL,
    CodigoDaRegiao VARCHAR(6) NOT NULL,
    CodigoDaCidade VARCHAR(6) NOT NULL,
    CONSTRAINT PK_REGIOESNOMECIDADE PRIMARY KEY (Cliente, CodigoDaCidade),
    CONSTRAINT FK_REGIOESNOMECIDADE_REGIOESNOME FOREIGN KEY (Cliente, CodigoDaRegiao) REFERENCES REGIOESNOME (Cliente, CodigoDaRegiao) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS IX_REGIOESNOMECIDADE_Regiao ON REGIOESNOMECIDADE (Cliente, CodigoDaRegiao);

CREATE TABLE IF NOT EXISTS PRAZODEENTREGA (
    Cliente VARCHAR(20) NOT NULL,
    CodigoDaRegiao VARCHAR(6) NOT NULL,
    UfOrigem VARCHAR(2) NOT NULL,
    CidadeOrigem VARCHAR(60) NOT NULL,
    Prazo INTEGER,
    CONSTRAINT PK_PRAZODEENTREGA PRIMARY KEY (Cliente, CodigoDaRegiao, UfOrigem, CidadeOrigem)
);

CREATE TABLE IF NOT EXISTS SETOR (
    ChaveDoSetor CHAR(10) NOT NULL,
    TipoDeSetor CHAR(3),
    CodigoDaCidade CHAR(6),
    CodigoDoSetor CHAR(6),
    Bairro VARCHAR(72),
    Filial CHAR(2),
    Chave CHAR(6),
    CONSTRAINT PK_SETOR PRIMARY KEY (ChaveDoSetor)
);
CREATE INDEX IF NOT EXISTS IX_SETOR_Cidade ON SETOR (CodigoDaCidade, Bairro);

-- No CEP may fall in two ranges: the back-end file of this group refuses overlaps.
CREATE TABLE IF NOT EXISTS SETORCEP (
    CepInicial CHAR(8) NOT NULL,
    CepFinal CHAR(8) NOT NULL,
    ChaveDoSetor CHAR(10) NOT NULL,
    CONSTRAINT PK_SETORCEP PRIMARY KEY (ChaveDoSetor, CepInicial)
);
CREATE INDEX IF NOT EXISTS IX_SETORCEP_Faixa ON SETORCEP (CepInicial, CepFinal);

CREATE TABLE IF NOT EXISTS FERIADO (
    Chave CHAR(6) NOT NULL,
    Tipo VARCHAR(10),
    UF CHAR(2),
    Cidade CHAR(60),
    Data DATETIME,
    Descricao VARCHAR(50),
    CONSTRAINT PK_FERIADO PRIMARY KEY (Chave)
);
CREATE INDEX IF NOT EXISTS IX_FERIADO_Data ON FERIADO (Data);

CREATE TABLE IF NOT EXISTS Semana (
    Filial CHAR(2) NOT NULL,
    CodigoDaSemanaAno CHAR(6) NOT NULL,
    PeriodoInicial DATETIME,
    PeriodoFinal DATETIME,
    CONSTRAINT PK_Semana PRIMARY KEY (Filial, CodigoDaSemanaAno)
);

CREATE TABLE IF NOT EXISTS CONHECIMENTOSERVICO (
    Servico VARCHAR(2) NOT NULL,
    Descricao VARCHAR(60),
    PercentualValorDoServico FLOAT,
    CONSTRAINT PK_CONHECIMENTOSERVICO PRIMARY KEY (Servico)
);

CREATE TABLE IF NOT EXISTS PERFILDACARGA (
    CodigoPerfilCarga VARCHAR(3) NOT NULL,
    Descricao VARCHAR(50),
    CONSTRAINT PK_PERFILDACARGA PRIMARY KEY (CodigoPerfilCarga)
);

CREATE TABLE IF NOT EXISTS LICENCAPARATRANSPORTE (
    CodigoDaLicenca VARCHAR(3) NOT NULL,
    DescricaoDaLicenca VARCHAR(50),
    CONSTRAINT PK_LICENCAPARATRANSPORTE PRIMARY KEY (CodigoDaLicenca)
);

CREATE TABLE IF NOT EXISTS TipoDeMaterial (
    TipoDeMaterial VARCHAR(10) NOT NULL,
    Descricao VARCHAR(60),
    CONSTRAINT PK_TipoDeMaterial PRIMARY KEY (TipoDeMaterial)
);

-- The form types other subsystems read by their fixed texts.
INSERT INTO FORMULARIO (TipoDeFormulario) SELECT T.Tipo FROM (
    SELECT 'CTRC' Tipo UNION ALL SELECT 'MINUTA' UNION ALL SELECT 'NFST' UNION ALL SELECT 'NF'
    UNION ALL SELECT 'COLETA' UNION ALL SELECT 'CONTRATO DE FRETE' UNION ALL SELECT 'FATURA'
    UNION ALL SELECT 'MANIFESTO DE VIAGEM' UNION ALL SELECT 'RELACAO DE ENTREGA'
    UNION ALL SELECT 'ROMANEIO DE ENTREGA' UNION ALL SELECT 'ROMANEIO DE VIAGEM'
    UNION ALL SELECT 'NOTA FISCAL DE SERVICOS' UNION ALL SELECT 'RECIBO DE PAGAMENTO AUTONOMO'
    UNION ALL SELECT 'ETIQUETAS DE VOLUMES' UNION ALL SELECT 'ETIQUETAS DA EMPRESA'
    UNION ALL SELECT 'ETIQUETAS PARA FATURAS') T
WHERE NOT EXISTS (SELECT 1 FROM FORMULARIO F WHERE F.TipoDeFormulario = T.Tipo);

INSERT INTO FORMULARIOCODIGO (TipoDeFormulario, CodigoDoFormulario, Descricao)
SELECT 'CTRC', '0001', 'CONHECIMENTO PADRAO' WHERE NOT EXISTS (SELECT 1 FROM FORMULARIOCODIGO WHERE TipoDeFormulario = 'CTRC' AND CodigoDoFormulario = '0001');
INSERT INTO FORMULARIOCODIGO (TipoDeFormulario, CodigoDoFormulario, Descricao)
SELECT 'CTRC', '0002', 'PAGINA DE ALINHAMENTO' WHERE NOT EXISTS (SELECT 1 FROM FORMULARIOCODIGO WHERE TipoDeFormulario = 'CTRC' AND CodigoDoFormulario = '0002');
INSERT INTO FORMULARIOCODIGO (TipoDeFormulario, CodigoDoFormulario, Descricao)
SELECT 'COLETA', '0001', 'COLETA PADRAO' WHERE NOT EXISTS (SELECT 1 FROM FORMULARIOCODIGO WHERE TipoDeFormulario = 'COLETA' AND CodigoDoFormulario = '0001');
INSERT INTO FORMULARIOSERIE (Serie, TipoDeFormulario, Descricao)
SELECT 'UNI', 'CTRC', 'SERIE UNICA' WHERE NOT EXISTS (SELECT 1 FROM FORMULARIOSERIE WHERE Serie = 'UNI');
INSERT INTO FORMULARIOSERIE (Serie, TipoDeFormulario, Descricao)
SELECT 'COL', 'COLETA', 'COLETAS' WHERE NOT EXISTS (SELECT 1 FROM FORMULARIOSERIE WHERE Serie = 'COL');

INSERT INTO REGIAO (Regiao, Descricao) SELECT '000002', 'INTERIOR' WHERE NOT EXISTS (SELECT 1 FROM REGIAO WHERE Regiao = '000002');
INSERT INTO REGIOES (Cliente) SELECT 'GENERICO' WHERE NOT EXISTS (SELECT 1 FROM REGIOES WHERE Cliente = 'GENERICO');
INSERT INTO REGIOESNOME (Cliente, CodigoDaRegiao, NomeDaRegiao)
SELECT 'GENERICO', '000001', 'GENERICO' WHERE NOT EXISTS (SELECT 1 FROM REGIOESNOME WHERE Cliente = 'GENERICO' AND CodigoDaRegiao = '000001');

-- Codes the screens once made from the clock come from these counters, past the fixed rows.
INSERT INTO Numeracao (Nome, Ultimo) SELECT 'CodigoDaRegiao', 1 WHERE NOT EXISTS (SELECT 1 FROM Numeracao WHERE Nome = 'CodigoDaRegiao');
