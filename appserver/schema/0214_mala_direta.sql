-- The direct-mail register and its marketing campaigns. A contact is keyed by its branch and a
-- twelve-digit code the server hands out; a campaign by its branch and a twelve-digit code;
-- a participant by its campaign and the contact's code (so one contact joins a campaign once);
-- a progress note by its participant and a three-digit line.
CREATE TABLE ClienteMalaDireta (
    Filial CHAR(2) NOT NULL,
    CodigoDoCliente CHAR(12) NOT NULL,
    Fantasia VARCHAR(30),
    RazaoSocial VARCHAR(60),
    DataDeCadastro DATETIME,
    TipoDeEndereco VARCHAR(26),
    Endereco VARCHAR(60),
    Numero VARCHAR(40),
    Bairro VARCHAR(60),
    Cidade VARCHAR(60),
    Uf CHAR(2),
    Cep CHAR(9),
    Telefone CHAR(13),
    Fax CHAR(13),
    Email VARCHAR(60),
    Site VARCHAR(60),
    PessoalEmail VARCHAR(60),
    Cliente CHAR(3),
    CONSTRAINT PK_ClienteMalaDireta PRIMARY KEY (Filial, CodigoDoCliente)
);
CREATE TABLE ClienteMalaDiretaCampanha (
    Filial CHAR(2) NOT NULL,
    CodigoDaCampanha CHAR(12) NOT NULL,
    DataInicioDaCamapnha DATETIME,
    NomeDaCampanha VARCHAR(60),
    MaterialEnviado CHAR(60),
    Descricao TEXT,
    CONSTRAINT PK_ClienteMalaDiretaCampanha PRIMARY KEY (Filial, CodigoDaCampanha)
);
CREATE TABLE ClienteMalaDiretaCampanhaCliente (
    Filial CHAR(2) NOT NULL,
    CodigoDaCampanha CHAR(12) NOT NULL,
    CodigoDoCliente CHAR(12) NOT NULL,
    EtiquetaImpressa CHAR(3),
    RazaoSocial VARCHAR(60),
    TipoDeEndereco VARCHAR(26),
    Endereco VARCHAR(60),
    Numero VARCHAR(40),
    Bairro VARCHAR(60),
    Cidade VARCHAR(60),
    Uf CHAR(2),
    Cep CHAR(9),
    Telefone CHAR(13),
    PessoalEmail VARCHAR(60),
    CONSTRAINT PK_ClienteMalaDiretaCampanhaCliente PRIMARY KEY (Filial, CodigoDaCampanha, CodigoDoCliente)
);
CREATE TABLE ClienteMalaDiretaCampanhaObs (
    Filial CHAR(2) NOT NULL,
    CodigoDaCampanha CHAR(12) NOT NULL,
    CodigoDoCliente CHAR(12) NOT NULL,
    Linha CHAR(3) NOT NULL,
    Data DATETIME,
    Observacao VARCHAR(80),
    CONSTRAINT PK_ClienteMalaDiretaCampanhaObs PRIMARY KEY (Filial, CodigoDaCampanha, CodigoDoCliente, Linha)
);
