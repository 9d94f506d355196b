-- Transfer price table between branches (or to partner carriers): one row per origin branch,
-- destination and cargo type, its bands, and variants per client and per client region, each
-- with bands of its own. Identities are handed out by the database.

CREATE TABLE RedespachoTabelaDeFrete (
    ID_Tabela AUTOINC,
    FilialOrigem CHAR(2),
    ParceiroFilial VARCHAR(20),
    FilialDestino CHAR(20),
    CargaFracionadaOuCompleta VARCHAR(10),
    FaixaBase CHAR(15),
    Acima FLOAT,
    TipoDeCalculoAcima CHAR(4),
    BaseDoCalculoAcima CHAR(15),
    OutrosValores FLOAT,
    TipoDeCalculoOutrosValores CHAR(4),
    BaseDeCalculoOutrosValores CHAR(10),
    ValorMinimo FLOAT,
    PagaMaiorValor VARCHAR(3)
);
CREATE INDEX IX_RedespachoTabelaDeFrete_Origem ON RedespachoTabelaDeFrete (FilialOrigem, FilialDestino);

CREATE TABLE RedespachoTabelaDeFreteFaixa (
    ID_Faixa AUTOINC,
    ID_Tabela INTEGER NOT NULL,
    Faixa FLOAT,
    Valor FLOAT,
    TipoDeCalculoValor CHAR(4),
    BaseDoCalculoValor CHAR(15)
);
CREATE INDEX IX_RedespachoTabelaDeFreteFaixa_Tabela ON RedespachoTabelaDeFreteFaixa (ID_Tabela);

CREATE TABLE RedespachoTabelaDeFreteCliente (
    ID_TabelaCliente AUTOINC,
    ID_Tabela INTEGER NOT NULL,
    Cliente CHAR(20),
    FaixaBase CHAR(15),
    Acima FLOAT,
    TipoDeCalculoAcima CHAR(4),
    BaseDoCalculoAcima CHAR(15),
    OutrosValores FLOAT,
    TipoDeCalculoOutrosValores CHAR(4),
    BaseDeCalculoOutrosValores CHAR(10),
    ValorMinimo FLOAT,
    PagaMaiorValor VARCHAR(3)
);
CREATE INDEX IX_RedespachoTabelaDeFreteCliente_Tabela ON RedespachoTabelaDeFreteCliente (ID_Tabela);

CREATE TABLE RedespachoTabelaDeFreteClienteFaixa (
    ID_Faixa AUTOINC,
    ID_TabelaCliente INTEGER NOT NULL,
    Faixa FLOAT,
    Valor FLOAT,
    TipoDeCalculoValor CHAR(4),
    BaseDoCalculoValor CHAR(15)
);
CREATE INDEX IX_RedespachoTabelaDeFreteClienteFaixa ON RedespachoTabelaDeFreteClienteFaixa (ID_TabelaCliente);

CREATE TABLE RedespachoTabelaDeFreteRegiao (
    ID_TabelaRegiao AUTOINC,
    ID_Tabela INTEGER NOT NULL,
    RegiaoCliente CHAR(20),
    Regiao CHAR(6),
    FaixaBase CHAR(15),
    Acima FLOAT,
    TipoDeCalculoAcima CHAR(4),
    BaseDoCalculoAcima CHAR(15),
    OutrosValores FLOAT,
    TipoDeCalculoOutrosValores CHAR(4),
    BaseDeCalculoOutrosValores CHAR(10),
    ValorMinimo FLOAT,
    PagaMaiorValor VARCHAR(3)
);
CREATE INDEX IX_RedespachoTabelaDeFreteRegiao_Tabela ON RedespachoTabelaDeFreteRegiao (ID_Tabela);

CREATE TABLE RedespachoTabelaDeFreteRegiaoFaixa (
    ID_Faixa AUTOINC,
    ID_TabelaRegiao INTEGER NOT NULL,
    Faixa FLOAT,
    Valor FLOAT,
    TipoDeCalculoValor CHAR(4),
    BaseDoCalculoValor CHAR(15)
);
CREATE INDEX IX_RedespachoTabelaDeFreteRegiaoFaixa ON RedespachoTabelaDeFreteRegiaoFaixa (ID_TabelaRegiao);

-- Sectors of the destination cities and the branch of each sector group, as the listing of a
-- freight table by sector reads them.
CREATE TABLE IF NOT EXISTS SETORES (
    Chave CHAR(6) NOT NULL,
    Setor CHAR(6),
    CodigoDaCidade CHAR(6),
    CONSTRAINT PK_SETORES PRIMARY KEY (Chave)
);
CREATE INDEX IF NOT EXISTS IX_SETORES_Cidade ON SETORES (CodigoDaCidade);

CREATE TABLE IF NOT EXISTS GRUPOSETORES (
    Chave CHAR(6) NOT NULL,
    Filial CHAR(2) NOT NULL,
    Proprietario VARCHAR(20)
);
CREATE INDEX IF NOT EXISTS IX_GRUPOSETORES_Chave ON GRUPOSETORES (Chave);
