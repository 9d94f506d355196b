-- Shell and launcher: companies, branches, users, menu, profiles and their rights,
-- versions of the program files, the download centre, and the server's counters.
-- Written once for both back ends: text types get the server's collation, AUTOINC and
-- DATETIME become each back end's own.

CREATE TABLE EMPRESA (
    Empresa CHAR(2) NOT NULL,
    Cnpj VARCHAR(20),
    RazaoSocial VARCHAR(60),
    NomeFantasia VARCHAR(20),
    AceitaCnpjErrado VARCHAR(3),
    AceitaIEErrada VARCHAR(3),
    BloqueiaClienteDevedor VARCHAR(3),
    DiasDeTolerancia INTEGER,
    PermitirClienteDevedor VARCHAR(3),
    CONSTRAINT PK_EMPRESA PRIMARY KEY (Empresa)
);

CREATE TABLE FILIAL (
    Filial CHAR(2) NOT NULL,
    Empresa CHAR(2) NOT NULL,
    Sigla VARCHAR(6),
    Cnpj VARCHAR(20),
    Inscricao VARCHAR(20),
    TipoDeEndereco VARCHAR(60),
    Endereco VARCHAR(60),
    Numero VARCHAR(15),
    Bairro VARCHAR(60),
    Cidade VARCHAR(60),
    Uf CHAR(2),
    Cep VARCHAR(10),
    Fone VARCHAR(40),
    Site VARCHAR(60),
    EMail VARCHAR(60),
    RoteirizarPeloGeomapas VARCHAR(3),
    RoteirizarPeloCorreio VARCHAR(3),
    QuantidadeDePacotes INTEGER,
    QuantidadeDeRE INTEGER,
    LiberaDoctoVeiculoVencido VARCHAR(3),
    LiberaVeiculoInativo VARCHAR(3),
    LiberaCnhVencida VARCHAR(3),
    ForcarCheckList VARCHAR(3),
    BaixaColetaAutomatico VARCHAR(3),
    VariosContratoPorViagem VARCHAR(3),
    OptanteSimplesNacional VARCHAR(3),
    UsaPlanoDeContas VARCHAR(3),
    MensagemFatura1 VARCHAR(90),
    MensagemFatura2 VARCHAR(90),
    MensagemFatura3 VARCHAR(90),
    RedespachoAutomatico VARCHAR(3),
    MinutaAutomatica VARCHAR(3),
    RegimePagtoAutonomo VARCHAR(10),
    NumeroDaApolice VARCHAR(250),
    NomeDaSeguradora VARCHAR(250),
    TipoDeCobertura VARCHAR(250),
    CertificadoDigitalCaminho VARCHAR(250),
    SalvarEnvioResposta VARCHAR(250),
    OndePasta VARCHAR(250),
    Smtp VARCHAR(250),
    Porta INTEGER,
    Usuario VARCHAR(250),
    Senha VARCHAR(250),
    Assunto VARCHAR(250),
    ExigeConexaoSegura VARCHAR(250),
    SerieDoCertificado VARCHAR(250),
    SenhaCertificado VARCHAR(250),
    VisualizaMensagem VARCHAR(250),
    TipoDeImpressao VARCHAR(250),
    Ambiente VARCHAR(250),
    FormaDeEmissao VARCHAR(250),
    UsaChequeEmitidoSistema VARCHAR(250),
    CertificadoDigital VARCHAR(250),
    BaseIcmsIgualFreteTotal VARCHAR(3),
    AlteraClienteImpXMLNFe VARCHAR(3),
    EfetuaColetaForaDoEstado VARCHAR(3),
    VersaoManualCTe VARCHAR(10),
    OptanteCte VARCHAR(3),
    RegimeDeApuracao VARCHAR(250),
    ICMSLiberado VARCHAR(250),
    EnvioRemotoCte VARCHAR(250),
    EnvioRemotoMDFe VARCHAR(250),
    CONSTRAINT PK_FILIAL PRIMARY KEY (Filial)
);

CREATE TABLE USUARIO (
    UserId CHAR(4) NOT NULL,
    Filial VARCHAR(2),
    Login VARCHAR(15) NOT NULL,
    Nome VARCHAR(50),
    Senha VARCHAR(200),
    Nivel VARCHAR(1),
    Ativo CHAR(3),
    CadastraUsuario CHAR(3),
    Email VARCHAR(60),
    TelefoneResidencial CHAR(13),
    TelefoneCelular CHAR(13),
    MenuFixo CHAR(3),
    MostrarPagar VARCHAR(3),
    MostrarReceber VARCHAR(3),
    DiasVencidoCP INTEGER,
    DiasVencerCP INTEGER,
    DiasVencidoCR INTEGER,
    DiasVencerCR INTEGER,
    InfoFinanceiraCP VARCHAR(3),
    InfoFinanceiraCR VARCHAR(3),
    Inclui VARCHAR(3),
    Altera VARCHAR(3),
    Exclui VARCHAR(3),
    Cancela VARCHAR(3),
    CONSTRAINT PK_USUARIO PRIMARY KEY (UserId),
    CONSTRAINT UK_USUARIO_Login UNIQUE (Login)
);

CREATE TABLE Menu (
    Id CHAR(4) NOT NULL,
    Parent CHAR(4),
    NomeDoModulo VARCHAR(25),
    DescricaoDoMenu VARCHAR(50),
    Comentario VARCHAR(100),
    Conta VARCHAR(30),
    ContaReduzida VARCHAR(10),
    Form VARCHAR(60),
    Endereco VARCHAR(250),
    CONSTRAINT PK_Menu PRIMARY KEY (Id)
);

CREATE TABLE Perfis (
    Filial CHAR(2) NOT NULL,
    CodigoDoPerfil CHAR(4) NOT NULL,
    NomeDoModulo VARCHAR(25) NOT NULL,
    DescricaoDoPerfil VARCHAR(50),
    CadastraUsuario CHAR(3),
    CONSTRAINT PK_Perfis PRIMARY KEY (Filial, CodigoDoPerfil, NomeDoModulo)
);

CREATE TABLE PerfisAcessos (
    Filial CHAR(2) NOT NULL,
    CodigoDoPerfil CHAR(4) NOT NULL,
    Id CHAR(4) NOT NULL,
    Parent CHAR(4),
    DescricaoDoMenu VARCHAR(50),
    NomeDoModulo VARCHAR(25),
    Comentario VARCHAR(100),
    Form VARCHAR(60),
    Conta VARCHAR(30),
    CONSTRAINT PK_PerfisAcessos PRIMARY KEY (Filial, CodigoDoPerfil, Id)
);

CREATE TABLE UsuariosAcessos (
    UserId CHAR(4) NOT NULL,
    Filial CHAR(2) NOT NULL,
    CodigoDoPerfil CHAR(4) NOT NULL,
    CONSTRAINT PK_UsuariosAcessos PRIMARY KEY (UserId, Filial, CodigoDoPerfil)
);

CREATE TABLE UsuariosAcessosFavoritos (
    UserId CHAR(4) NOT NULL,
    CodigoDoPerfil CHAR(4) NOT NULL,
    Id CHAR(4) NOT NULL,
    Parent CHAR(4) NOT NULL,
    CONSTRAINT PK_UsuariosAcessosFavoritos PRIMARY KEY (UserId, CodigoDoPerfil, Id, Parent)
);

-- Sha256: the digest of the file the row announces, checked before the file is run or installed.
CREATE TABLE VERSAO (
    Modulo VARCHAR(30) NOT NULL,
    UltimaVersao DATETIME,
    ForcaAtualizacao CHAR(3),
    Arquivo VARCHAR(250) NOT NULL,
    Pasta VARCHAR(250),
    Mensagem VARCHAR(250),
    PastaFTP VARCHAR(250),
    Sha256 VARCHAR(64),
    CONSTRAINT PK_VERSAO PRIMARY KEY (Modulo, Arquivo)
);

CREATE TABLE CentralDeDownload (
    Codigo CHAR(6) NOT NULL,
    Descricao CHAR(250) NOT NULL,
    DetalhamentoDoArquivo TEXT,
    LocalNoFTP CHAR(250) NOT NULL,
    NomeDoArquivo CHAR(250) NOT NULL,
    DestinoLocal CHAR(250) NOT NULL,
    Executar CHAR(3) NOT NULL,
    TrocarNome CHAR(3) NOT NULL,
    ParaQual CHAR(250),
    Sha256 VARCHAR(64),
    CONSTRAINT PK_CentralDeDownload PRIMARY KEY (Codigo)
);

-- The server's counters (document numbers, codes): see the numbering routine.
CREATE TABLE Numeracao (
    Nome VARCHAR(60) NOT NULL,
    Ultimo BIGINT NOT NULL,
    CONSTRAINT PK_Numeracao PRIMARY KEY (Nome)
);
