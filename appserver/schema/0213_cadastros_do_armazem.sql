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

-- The promotional logistics' suppliers and stores. One database serves every server identity,
-- so the promotional server's own client register is a table of its own beside the general
-- CLIENTE: a party may be registered here and not there, and the other way round. History
-- entries are numbered per party (Sequencia), their text rows hang on that number.
CREATE TABLE ClientePromocional (
    Cnpj CHAR(20) NOT NULL,
    Filial CHAR(2),
    Cadastro DATETIME,
    Inscricao VARCHAR(20),
    Fantasia VARCHAR(30),
    RazaoSocial VARCHAR(60),
    SiglaDoCliente VARCHAR(20),
    TipoDeEndereco VARCHAR(26),
    Endereco VARCHAR(60),
    Numero VARCHAR(40),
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
    TaxaDeCobranca CHAR(3),
    ClassificacaoFiscal VARCHAR(10),
    Ativo CHAR(3),
    ClienteBloqueado VARCHAR(3),
    ColetaAutomatica CHAR(3),
    Fornecedor INTEGER,
    FornecedorFilial INTEGER,
    RecebePedido CHAR(3),
    CifFob VARCHAR(5),
    LojaTulvo CHAR(13),
    SaidaDeVeiculo VARCHAR(7),
    PrazoDeEntrega INTEGER,
    CONSTRAINT PK_ClientePromocional PRIMARY KEY (Cnpj)
);
CREATE TABLE ClientePromocionalContato (
    Cnpj CHAR(20) NOT NULL,
    TipoDeContato VARCHAR(30) NOT NULL,
    Nome VARCHAR(60),
    Contato VARCHAR(60) NOT NULL,
    Data DATETIME,
    CONSTRAINT PK_ClientePromocionalContato PRIMARY KEY (Cnpj, TipoDeContato, Contato)
);
CREATE TABLE ClientePromocionalAndamento (
    Cnpj CHAR(20) NOT NULL,
    Sequencia CHAR(4) NOT NULL,
    Data DATETIME,
    Usuario VARCHAR(30),
    Pessoa VARCHAR(30),
    Contato VARCHAR(100),
    Arquivo BLOB,
    CONSTRAINT PK_ClientePromocionalAndamento PRIMARY KEY (Cnpj, Sequencia)
);
CREATE TABLE ClientePromocionalAndamentoHst (
    Cnpj CHAR(20) NOT NULL,
    Sequencia CHAR(4) NOT NULL,
    Data DATETIME,
    Historico TEXT,
    CONSTRAINT PK_ClientePromocionalAndamentoHst PRIMARY KEY (Cnpj, Sequencia)
);
