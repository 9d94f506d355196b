-- Base registers every subsystem reads: states, cities, the national postal-code base, and the
-- party register CLIENTE with its pickup address, contacts, e-mail routing and credit-bureau
-- notes. The postal base is loaded from outside; nothing in the system writes it.

CREATE TABLE ESTADO (
    Uf CHAR(2) NOT NULL,
    CONSTRAINT PK_ESTADO PRIMARY KEY (Uf)
);

CREATE TABLE CIDADE (
    CodigoDaCidade VARCHAR(6) NOT NULL,
    Uf CHAR(2),
    Cidade VARCHAR(60),
    CepDaLocalidade VARCHAR(8),
    TipoDeLocalidade VARCHAR(30),
    SituacaoDaLocalidade VARCHAR(1),
    CapitalInterior VARCHAR(10),
    AliquotaDeIss FLOAT,
    CodigoIBGE VARCHAR(9),
    Dipam VARCHAR(10),
    CONSTRAINT PK_CIDADE PRIMARY KEY (CodigoDaCidade)
);
CREATE INDEX IX_CIDADE_Cidade ON CIDADE (Cidade, Uf);

CREATE TABLE LOGRADOURO (
    Id AUTOINC,
    SiglaDaUf CHAR(2),
    NomeOficialDaLocalidade VARCHAR(72),
    BairroInicialDoLogradouro VARCHAR(72),
    BairroFinalDoLogradouro VARCHAR(72),
    TipoOficialDoLogradouro VARCHAR(26),
    Preposicao VARCHAR(3),
    TituloPatenteOficialLogradouro VARCHAR(72),
    NomeOficialDoLogradouro VARCHAR(72),
    CepDoLogradouro VARCHAR(8)
);
CREATE INDEX IX_LOGRADOURO_Cep ON LOGRADOURO (CepDoLogradouro);
CREATE INDEX IX_LOGRADOURO_Nome ON LOGRADOURO (NomeOficialDoLogradouro, SiglaDaUf);

CREATE TABLE CLIENTE (
    Cnpj CHAR(20) NOT NULL,
    Filial CHAR(2),
    Cadastro DATETIME,
    Inscricao VARCHAR(20),
    Fantasia VARCHAR(30),
    RazaoSocial VARCHAR(60),
    CodigoDoCliente CHAR(12),
    SiglaDoCliente VARCHAR(20),
    TipoDeCadastro VARCHAR(20),
    TipoDeEndereco VARCHAR(26),
    Endereco VARCHAR(60),
    Numero VARCHAR(40),
    ComplementoEndereco CHAR(30),
    Bairro VARCHAR(60),
    Cidade VARCHAR(60),
    Uf CHAR(2),
    Cep CHAR(9),
    CodigoDaCidade VARCHAR(6),
    TipoDeSetor VARCHAR(3),
    CodigoDoSetor VARCHAR(6),
    CobTipoDeEndereco VARCHAR(26),
    CobEndereco VARCHAR(60),
    CobNumero VARCHAR(40),
    CobBairro VARCHAR(60),
    CobCidade VARCHAR(60),
    CobUf CHAR(2),
    CobCep CHAR(9),
    Condicao VARCHAR(10),
    Cobranca VARCHAR(10),
    FaturamentoGrupo CHAR(3),
    Prazo INTEGER,
    PrazoApartirDa VARCHAR(30),
    DataMeiorMenor VARCHAR(10),
    TaxaDeCobranca CHAR(3),
    TaxaBancaria CHAR(3),
    AvisoDeDebito CHAR(3),
    TaxaDeComprovante FLOAT,
    AgruparPor VARCHAR(30),
    ObsFatura VARCHAR(50),
    Portador CHAR(3),
    Instrucao CHAR(3),
    LimiteDeCredito FLOAT,
    ClassificacaoFiscal VARCHAR(10),
    CodigoDaClassificacao CHAR(3),
    RegimeDeApuracao VARCHAR(30),
    PercentualICMS INTEGER,
    CodigoDaAtividade CHAR(3),
    CodigoDaBandeira CHAR(5),
    Ativo CHAR(3),
    ClienteBloqueado VARCHAR(3),
    BloqueioIndividual VARCHAR(3),
    SeguroProprio VARCHAR(3),
    ColetaAutomatica CHAR(3),
    TipoDeProduto VARCHAR(30),
    Embalagem VARCHAR(30),
    AgruparCtrc CHAR(3),
    DesmembraFaturPorCidade CHAR(3),
    CifFob VARCHAR(5),
    NumeroDaLoja CHAR(10),
    NumeroDoRoteiro VARCHAR(20),
    FilialRotaAlternativa CHAR(2),
    FatorDeCubagem FLOAT,
    EnviaXMLAutomatico VARCHAR(3),
    EnviaPDFTambem VARCHAR(3),
    Observacao TEXT,
    Observacao_Coleta TEXT,
    Observacao_Cobranca TEXT,
    CONSTRAINT PK_CLIENTE PRIMARY KEY (Cnpj)
);
CREATE INDEX IX_CLIENTE_Fantasia ON CLIENTE (Fantasia);
CREATE INDEX IX_CLIENTE_RazaoSocial ON CLIENTE (RazaoSocial);

CREATE TABLE ClienteColeta (
    Cnpj VARCHAR(20) NOT NULL,
    TipoDeEndereco VARCHAR(26),
    Endereco VARCHAR(60),
    Numero VARCHAR(40),
    Bairro VARCHAR(60),
    Cidade VARCHAR(60),
    Uf CHAR(2),
    Cep CHAR(9),
    ColetaComplemento VARCHAR(60),
    CONSTRAINT PK_ClienteColeta PRIMARY KEY (Cnpj)
);

CREATE TABLE CLIENTECONTATOTIPODECONTATO (
    TipoDeContato VARCHAR(30) NOT NULL,
    CONSTRAINT PK_CLIENTECONTATOTIPODECONTATO PRIMARY KEY (TipoDeContato)
);

CREATE TABLE CLIENTECONTATO (
    Cnpj VARCHAR(20) NOT NULL,
    TipoDeContato VARCHAR(30) NOT NULL,
    Contato VARCHAR(60) NOT NULL,
    Nome VARCHAR(60),
    Data DATETIME,
    CONSTRAINT PK_CLIENTECONTATO PRIMARY KEY (Cnpj, TipoDeContato, Contato)
);

CREATE TABLE CLIENTECONTATOSISTEMA (
    Cnpj VARCHAR(20) NOT NULL,
    TipoDeContato VARCHAR(30) NOT NULL,
    Contato VARCHAR(60),
    Sistema VARCHAR(60) NOT NULL,
    CONSTRAINT PK_CLIENTECONTATOSISTEMA PRIMARY KEY (Cnpj, TipoDeContato, Sistema)
);

CREATE TABLE CLIENTESERASA (
    Cnpj VARCHAR(20) NOT NULL,
    DataDaConsulta DATETIME NOT NULL,
    Situacao VARCHAR(30),
    Usuario VARCHAR(30),
    Historico TEXT,
    CONSTRAINT PK_CLIENTESERASA PRIMARY KEY (Cnpj, DataDaConsulta)
);

-- Reference rows: the 27 states, the contact types the system reads by their texts, and the
-- larger cities with their IBGE municipality codes.
INSERT INTO ESTADO (Uf) VALUES ('AC'),('AL'),('AM'),('AP'),('BA'),('CE'),('DF'),('ES'),('GO'),('MA'),('MG'),('MS'),('MT'),('PA'),
    ('PB'),('PE'),('PI'),('PR'),('RJ'),('RN'),('RO'),('RR'),('RS'),('SC'),('SE'),('SP'),('TO');

INSERT INTO CLIENTECONTATOTIPODECONTATO (TipoDeContato) VALUES ('TELEFONE COMERCIAL'),('TELEFONE DE COBRANCA'),
    ('TELEFONE DE COLETA'),('E-MAIL'),('E-MAIL CTE'),('E-MAIL FATURAMENTO'),('E-MAIL COTAÇÃO'),('E-MAIL TABELA DE FRETE'),
    ('E-MAIL COLETA'),('SITE'),('DATA DE NASCIMENTO');

INSERT INTO CIDADE (CodigoDaCidade, Uf, Cidade, CepDaLocalidade, TipoDeLocalidade, SituacaoDaLocalidade, CapitalInterior, AliquotaDeIss, CodigoIBGE) VALUES
    ('000001','SP','SAO PAULO','01000000','MUNICIPIO','C','CAPITAL',5,'3550308'),
    ('000002','SP','CAMPINAS','13000000','MUNICIPIO','C','INTERIOR',5,'3509502'),
    ('000003','SP','SANTOS','11000000','MUNICIPIO','C','INTERIOR',5,'3548500'),
    ('000004','SP','SOROCABA','18000000','MUNICIPIO','C','INTERIOR',3,'3552205'),
    ('000005','SP','RIBEIRAO PRETO','14000000','MUNICIPIO','C','INTERIOR',5,'3543402'),
    ('000006','SP','JUNDIAI','13200000','MUNICIPIO','C','INTERIOR',5,'3525904'),
    ('000007','SP','GUARULHOS','07000000','MUNICIPIO','C','INTERIOR',5,'3518800'),
    ('000008','SP','OSASCO','06000000','MUNICIPIO','C','INTERIOR',5,'3534401'),
    ('000009','SP','SAO JOSE DOS CAMPOS','12200000','MUNICIPIO','C','INTERIOR',5,'3549904'),
    ('000010','RJ','RIO DE JANEIRO','20000000','MUNICIPIO','C','CAPITAL',5,'3304557'),
    ('000011','MG','BELO HORIZONTE','30000000','MUNICIPIO','C','CAPITAL',5,'3106200'),
    ('000012','PR','CURITIBA','80000000','MUNICIPIO','C','CAPITAL',5,'4106902'),
    ('000013','RS','PORTO ALEGRE','90000000','MUNICIPIO','C','CAPITAL',5,'4314902'),
    ('000014','SC','FLORIANOPOLIS','88000000','MUNICIPIO','C','CAPITAL',5,'4205407'),
    ('000015','BA','SALVADOR','40000000','MUNICIPIO','C','CAPITAL',5,'2927408'),
    ('000016','PE','RECIFE','50000000','MUNICIPIO','C','CAPITAL',5,'2611606'),
    ('000017','CE','FORTALEZA','60000000','MUNICIPIO','C','CAPITAL',5,'2304400'),
    ('000018','DF','BRASILIA','70000000','MUNICIPIO','C','CAPITAL',5,'5300108'),
    ('000019','GO','GOIANIA','74000000','MUNICIPIO','C','CAPITAL',5,'5208707'),
    ('000020','ES','VITORIA','29000000','MUNICIPIO','C','CAPITAL',5,'3205309'),
    ('000021','AM','MANAUS','69000000','MUNICIPIO','C','CAPITAL',5,'1302603'),
    ('000022','PA','BELEM','66000000','MUNICIPIO','C','CAPITAL',5,'1501402'),
    ('000023','MG','SAO JOAO DEL REI','36300000','MUNICIPIO','C','INTERIOR',3,'3162500'),
    ('000024','RJ','SAO GONCALO','24400000','MUNICIPIO','C','INTERIOR',5,'3304904');
