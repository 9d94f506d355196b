-- Billing's code tables and banking master data. The client register reads them for its lists
-- before the billing screens exist.

-- Sistema: "SISTEMA" for rows the system relies on (codes "001" to "050"), "USUARIO" otherwise.
CREATE TABLE IF NOT EXISTS FATURAMENTOGRUPO (
    Grupo VARCHAR(3) NOT NULL,
    Descricao VARCHAR(60),
    Sistema VARCHAR(20),
    CONSTRAINT PK_FATURAMENTOGRUPO PRIMARY KEY (Grupo)
);

CREATE TABLE IF NOT EXISTS BANCO (
    Codigo VARCHAR(6) NOT NULL,
    Digito VARCHAR(3),
    Nome VARCHAR(60),
    CONSTRAINT PK_BANCO PRIMARY KEY (Codigo)
);

-- One key space for bank accounts (Tipo "BANCO", from "001") and bearers ("CARTEIRA", from "051").
CREATE TABLE IF NOT EXISTS CONTABANCARIA (
    CodigoDaConta VARCHAR(3) NOT NULL,
    Tipo VARCHAR(10),
    Descricao VARCHAR(60),
    Banco VARCHAR(6),
    DigitoDoBanco VARCHAR(3),
    Agencia VARCHAR(20),
    DigitoDaAgencia VARCHAR(3),
    ContaCorrente VARCHAR(20),
    DigitoDaContaCorrente VARCHAR(3),
    LimiteDeCredito FLOAT,
    Vencimento DATETIME,
    Gerente VARCHAR(60),
    Fone VARCHAR(60),
    Empresa VARCHAR(2),
    Filial VARCHAR(2),
    Sacador VARCHAR(50),
    NumeroUltimoCheque INTEGER,
    ChequeFormularioContinuo VARCHAR(3),
    ImpReciboNaFatura VARCHAR(3),
    EmailFactoring VARCHAR(255),
    SaldoInicial FLOAT,
    DataSaldoInicial DATETIME,
    CONSTRAINT PK_CONTABANCARIA PRIMARY KEY (CodigoDaConta)
);

CREATE TABLE IF NOT EXISTS CONTABANCARIABLOQUETO (
    CodigoDaConta VARCHAR(3) NOT NULL,
    Sequencia VARCHAR(3) NOT NULL,
    Carteira VARCHAR(6),
    Especie VARCHAR(6),
    Aceite VARCHAR(6),
    CodigoDoCedente VARCHAR(30),
    DigitoDoCedente VARCHAR(10),
    Convenio VARCHAR(30),
    NossoNumero VARCHAR(30),
    InstrucaoCodificada VARCHAR(6),
    InstrucaoLivre01 VARCHAR(100),
    InstrucaoLivre02 VARCHAR(100),
    InstrucaoLivre03 VARCHAR(100),
    InstrucaoLivre04 VARCHAR(100),
    InstrucaoLivre05 VARCHAR(100),
    Banco VARCHAR(6),
    TipoImpressao VARCHAR(30),
    TipoDeBloqueto VARCHAR(30),
    CONSTRAINT PK_CONTABANCARIABLOQUETO PRIMARY KEY (CodigoDaConta, Sequencia)
);

-- The per-bank code tables that collection keeps: wallets, document kinds, coded instructions.
CREATE TABLE IF NOT EXISTS BANCOCARTEIRA (
    Banco VARCHAR(6) NOT NULL,
    Codigo VARCHAR(6) NOT NULL,
    Descricao VARCHAR(60),
    CONSTRAINT PK_BANCOCARTEIRA PRIMARY KEY (Banco, Codigo)
);

CREATE TABLE IF NOT EXISTS BANCOESPECIE (
    Banco VARCHAR(6) NOT NULL,
    Codigo VARCHAR(6) NOT NULL,
    Descricao VARCHAR(60),
    CONSTRAINT PK_BANCOESPECIE PRIMARY KEY (Banco, Codigo)
);

CREATE TABLE IF NOT EXISTS BANCOINSTRUCAO (
    Banco VARCHAR(6) NOT NULL,
    Codigo VARCHAR(6) NOT NULL,
    Descricao VARCHAR(60),
    CONSTRAINT PK_BANCOINSTRUCAO PRIMARY KEY (Banco, Codigo)
);
