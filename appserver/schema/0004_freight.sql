-- Freight tables: a table per payer (its CNPJ/CPF) or a named general table, its validities,
-- routes, tariff brackets, discounts, route relationships, divisions and observation lines,
-- the key kinds of a route end, readjustment groups and the standard observation lines.
-- The tariff columns keep the order the register's copy routines rely on.

CREATE TABLE TabelaDeFrete (
    Tabela VARCHAR(20) NOT NULL,
    TipoDeTabela VARCHAR(20),
    Cadastro DATETIME,
    GrupoDeReajuste VARCHAR(3),
    TabelaValeParaBaseDeCnpj VARCHAR(3),
    Observacao1 VARCHAR(100),
    Observacao2 VARCHAR(100),
    Filial VARCHAR(2),
    ClienteNaoCadastrado VARCHAR(3),
    UltimaAlteracao DATETIME,
    UsuarioQueAlterou VARCHAR(15),
    CONSTRAINT PK_TabelaDeFrete PRIMARY KEY (Tabela)
);

CREATE TABLE TabelaDeFreteVigencia (
    Tabela VARCHAR(20) NOT NULL,
    Vigencia VARCHAR(3) NOT NULL,
    PeriodoInicial DATETIME,
    PeriodoFinal DATETIME,
    CONSTRAINT PK_TabelaDeFreteVigencia PRIMARY KEY (Tabela, Vigencia)
);

CREATE TABLE TabelaDeFreteRota (
    Tabela VARCHAR(20) NOT NULL,
    Vigencia VARCHAR(3) NOT NULL,
    Rota VARCHAR(5) NOT NULL,
    AcessarOrigem VARCHAR(40),
    AcessarDestino VARCHAR(40),
    ChaveOrigem VARCHAR(100),
    ChaveDestino VARCHAR(100),
    Produto VARCHAR(100),
    Observacao VARCHAR(100),
    UsarTabelaGeral VARCHAR(20),
    PropriaOuFobDirigido VARCHAR(10),
    DivisaoDaTabela VARCHAR(3),
    Cubagem FLOAT,
    ObservacaoRota TEXT,
    CodigoDoProduto VARCHAR(5),
    CONSTRAINT PK_TabelaDeFreteRota PRIMARY KEY (Tabela, Vigencia, Rota)
);

CREATE INDEX IX_TabelaDeFreteRota_Acesso ON TabelaDeFreteRota (Tabela, AcessarOrigem, AcessarDestino);

CREATE TABLE TabelaDeFreteTarifa (
    Tabela VARCHAR(20) NOT NULL,
    Vigencia VARCHAR(3) NOT NULL,
    Rota VARCHAR(5) NOT NULL,
    Tarifa VARCHAR(5) NOT NULL,
    TipoDeTabela VARCHAR(30),
    De FLOAT,
    Ate FLOAT,
    UnidadeDeMedida VARCHAR(4),
    Operador VARCHAR(1),
    Valor FLOAT,
    ValorMinimo FLOAT,
    ValorExcedente FLOAT,
    PesoExcedente FLOAT,
    FreteValorAte FLOAT,
    FreteValorAcima FLOAT,
    ValorDaNota FLOAT,
    FreteValorMinimo FLOAT,
    Cat FLOAT,
    Despacho FLOAT,
    PedagioAte FLOAT,
    PedagioPeso FLOAT,
    PedagioAcima FLOAT,
    Gris FLOAT,
    GrisMinimo FLOAT,
    Seguro FLOAT,
    Outros FLOAT,
    Taxas FLOAT,
    ValorPorNotaFiscal FLOAT,
    TaxaDeColeta FLOAT,
    TaxaDeEntrega FLOAT,
    ValorMinimoDoFrete FLOAT,
    TabelaMaisIcms VARCHAR(3),
    Ademe FLOAT,
    AdemeMinimo FLOAT,
    FreteCarreteiro FLOAT,
    Observacao VARCHAR(60),
    PercentualSimplesNacional FLOAT,
    ConsiderarMaiorValor VARCHAR(3),
    Cubagem FLOAT,
    CONSTRAINT PK_TabelaDeFreteTarifa PRIMARY KEY (Tabela, Vigencia, Rota, Tarifa)
);

CREATE TABLE TabelaDeFreteRotaDesconto (
    Tabela CHAR(20) NOT NULL,
    Vigencia CHAR(3) NOT NULL,
    Rota CHAR(5) NOT NULL,
    FretePeso FLOAT,
    FreteValor FLOAT,
    Gris FLOAT,
    Pedagio FLOAT,
    Seguro FLOAT,
    Cat FLOAT,
    Despacho FLOAT,
    TaxaDeEntrega FLOAT,
    TaxaDeColeta FLOAT,
    Outros FLOAT,
    FreteTotalMinimo FLOAT,
    CONSTRAINT PK_TabelaDeFreteRotaDesconto PRIMARY KEY (Tabela, Vigencia, Rota)
);

CREATE TABLE TabelaDeFreteRotaRelacionar (
    Tabela VARCHAR(20) NOT NULL,
    Vigencia VARCHAR(3) NOT NULL,
    Chave VARCHAR(3) NOT NULL,
    CONSTRAINT PK_TabelaDeFreteRotaRelacionar PRIMARY KEY (Tabela, Vigencia, Chave)
);

CREATE TABLE TabelaDeFreteRotaRelacionarItem (
    Tabela VARCHAR(20) NOT NULL,
    Vigencia VARCHAR(3) NOT NULL,
    Chave VARCHAR(3) NOT NULL,
    Rota VARCHAR(5) NOT NULL,
    CONSTRAINT PK_TabelaDeFreteRotaRelacionarItem PRIMARY KEY (Tabela, Vigencia, Chave, Rota)
);

CREATE INDEX IX_TabelaDeFreteRotaRelacionarItem_Rota ON TabelaDeFreteRotaRelacionarItem (Tabela, Vigencia, Rota);

CREATE TABLE TabelaDeFreteDivisao (
    Tabela VARCHAR(20) NOT NULL,
    DivisaoDaTabela VARCHAR(3) NOT NULL,
    Descricao VARCHAR(60),
    CONSTRAINT PK_TabelaDeFreteDivisao PRIMARY KEY (Tabela, DivisaoDaTabela)
);

CREATE TABLE TabelaDeFreteObs (
    Tabela CHAR(20) NOT NULL,
    Tipo CHAR(10) NOT NULL,
    Ordem CHAR(3) NOT NULL,
    Observacao VARCHAR(200),
    CONSTRAINT PK_TabelaDeFreteObs PRIMARY KEY (Tabela, Tipo, Ordem)
);

CREATE TABLE TabelaObservacao (
    Codigo CHAR(4) NOT NULL,
    Tipo CHAR(10),
    Ordem CHAR(3),
    Descricao VARCHAR(200),
    Imprime VARCHAR(3),
    CONSTRAINT PK_TabelaObservacao PRIMARY KEY (Codigo)
);

CREATE TABLE TabelaDeFreteGrupoDeReajuste (
    GrupoDeReajuste VARCHAR(3) NOT NULL,
    Descricao VARCHAR(60),
    CONSTRAINT PK_TabelaDeFreteGrupoDeReajuste PRIMARY KEY (GrupoDeReajuste)
);

CREATE TABLE TabelaChaveDeAcesso (
    ChaveDeAcesso VARCHAR(40) NOT NULL,
    OrigemDestinoAmbos VARCHAR(7),
    CONSTRAINT PK_TabelaChaveDeAcesso PRIMARY KEY (ChaveDeAcesso)
);

-- The key kinds the route-key dialog writes and the route location reads.
INSERT INTO TabelaChaveDeAcesso (ChaveDeAcesso, OrigemDestinoAmbos) VALUES ('NAO ESPECIFICADO', 'AMBOS');
INSERT INTO TabelaChaveDeAcesso (ChaveDeAcesso, OrigemDestinoAmbos) VALUES ('FILIAL', 'AMBOS');
INSERT INTO TabelaChaveDeAcesso (ChaveDeAcesso, OrigemDestinoAmbos) VALUES ('UF', 'AMBOS');
INSERT INTO TabelaChaveDeAcesso (ChaveDeAcesso, OrigemDestinoAmbos) VALUES ('UF + CIDADE', 'AMBOS');
INSERT INTO TabelaChaveDeAcesso (ChaveDeAcesso, OrigemDestinoAmbos) VALUES ('REGIOES', 'AMBOS');
INSERT INTO TabelaChaveDeAcesso (ChaveDeAcesso, OrigemDestinoAmbos) VALUES ('INTERVALO DE CEP', 'AMBOS');
INSERT INTO TabelaChaveDeAcesso (ChaveDeAcesso, OrigemDestinoAmbos) VALUES ('REGIAO', 'DESTINO');
INSERT INTO TabelaChaveDeAcesso (ChaveDeAcesso, OrigemDestinoAmbos) VALUES ('FILIAL DESTINO + REGIAO', 'DESTINO');
INSERT INTO TabelaChaveDeAcesso (ChaveDeAcesso, OrigemDestinoAmbos) VALUES ('TABELA GERAL', 'ORIGEM');
