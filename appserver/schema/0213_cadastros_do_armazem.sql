-- The warehouse's auxiliary registers. A storage tariff and its items are keyed by a code the
-- server hands out (a client may hold several tariffs, one per validity); a campaign by its
-- branch and six-digit control; an employee by its branch and four-digit code. The employee's
-- Senha is a credential column: it keeps a salted hash and is never served.
CREATE TABLE TABELADEARMAZENAGEM (
    Codigo CHAR(8) NOT NULL,
    Cnpj CHAR(20),
    Cadastro DATETIME,
    Filial CHAR(2),
    DataInicial DATETIME,
    DataFinal DATETIME,
    CONSTRAINT PK_TABELADEARMAZENAGEM PRIMARY KEY (Codigo)
);
CREATE TABLE TabelaDeArmazenagemItem (
    Codigo CHAR(8) NOT NULL,
    Filial CHAR(2) NOT NULL,
    UnidadeDeCobranca VARCHAR(10) NOT NULL,
    Cnpj CHAR(20),
    Valor DOUBLE,
    CONSTRAINT PK_TabelaDeArmazenagemItem PRIMARY KEY (Codigo, Filial, UnidadeDeCobranca)
);
CREATE TABLE CAMPANHA (
    Filial CHAR(2) NOT NULL,
    Controle CHAR(6) NOT NULL,
    Cliente VARCHAR(20),
    Campanha VARCHAR(30),
    DataDeInicio DATETIME,
    DateDeTermino DATETIME,
    CONSTRAINT PK_CAMPANHA PRIMARY KEY (Filial, Controle)
);
CREATE TABLE FUNCIONARIO (
    Filial CHAR(2) NOT NULL,
    Codigo CHAR(4) NOT NULL,
    Cpf VARCHAR(20),
    Nome VARCHAR(40),
    Funcao VARCHAR(40),
    DataDeCadastro DATETIME,
    TipoDeEndereco VARCHAR(20),
    Endereco VARCHAR(50),
    Numero VARCHAR(20),
    Bairro VARCHAR(50),
    Cidade VARCHAR(50),
    Uf CHAR(2),
    Cep VARCHAR(9),
    Telefone VARCHAR(20),
    Celular VARCHAR(20),
    HorarioDeEntrada VARCHAR(5),
    HorarioDeSaida VARCHAR(5),
    Situacao VARCHAR(30),
    Login VARCHAR(20),
    Senha VARCHAR(200),
    CONSTRAINT PK_FUNCIONARIO PRIMARY KEY (Filial, Codigo)
);
