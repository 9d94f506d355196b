-- Freight-table registers: readjustment log, the branches' e-mail accounts per kind of
-- document, and the system's own readjustment group.

-- One row per readjusted table and moment: the percentages applied.
CREATE TABLE TabelaDeFreteReajuste (
    Tabela CHAR(20) NOT NULL,
    DataReajuste DATETIME NOT NULL,
    Usuario VARCHAR(15),
    Valor FLOAT,
    ValorMinimo FLOAT,
    ValorExcedente FLOAT,
    FreteValorAte FLOAT,
    FreteValorAcima FLOAT,
    ValorDaNota FLOAT,
    FreteValorMinimo FLOAT,
    Despacho FLOAT,
    PedagioAte FLOAT,
    PedagioAcima FLOAT,
    Gris FLOAT,
    GrisMinimo FLOAT,
    Seguro FLOAT,
    Outros FLOAT,
    ValorPorNotaFiscal FLOAT,
    TaxaDeColeta FLOAT,
    TaxaDeEntrega FLOAT,
    ValorMinimoDoFrete FLOAT,
    CONSTRAINT PK_TabelaDeFreteReajuste PRIMARY KEY (Tabela, DataReajuste)
);

-- Sender accounts: one per branch and kind of document ("TABELA DE FRETE", "COTACAO", ...).
-- Senha holds the password encrypted with the server's key; only a server method reads it.
CREATE TABLE IF NOT EXISTS TipoDeInformacao (
    Filial VARCHAR(2) NOT NULL,
    TipoDeInformacao VARCHAR(30) NOT NULL,
    EmailDeEnvio VARCHAR(100),
    Nome VARCHAR(60),
    ServidorSmtp VARCHAR(100),
    ServidorPop3 VARCHAR(100),
    Usuario VARCHAR(100),
    Senha VARCHAR(200),
    Assunto VARCHAR(100),
    Porta INTEGER,
    ExigeConexaoSegura VARCHAR(3),
    CONSTRAINT PK_TipoDeInformacao PRIMARY KEY (Filial, TipoDeInformacao)
);

INSERT INTO TabelaDeFreteGrupoDeReajuste (GrupoDeReajuste, Descricao)
    SELECT '000', 'GRUPO DO SISTEMA' WHERE NOT EXISTS (SELECT 1 FROM TabelaDeFreteGrupoDeReajuste WHERE GrupoDeReajuste = '000');
INSERT INTO TabelaDeFreteGrupoDeReajuste (GrupoDeReajuste, Descricao)
    SELECT '001', 'GERAL' WHERE NOT EXISTS (SELECT 1 FROM TabelaDeFreteGrupoDeReajuste WHERE GrupoDeReajuste = '001');
