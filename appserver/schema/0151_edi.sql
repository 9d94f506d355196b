-- The EDI clients' settings that the export writes with (mailboxes, file counters) and that the
-- installation fills (folder, layout names); the received EDI files, stored as their lines and
-- broken into one table per record kind; and the CNPJs the installation's rules name.
ALTER TABLE OCORRENCIACLIENTE ADD COLUMN CaixaPostalDoCliente VARCHAR(35);
ALTER TABLE OCORRENCIACLIENTE ADD COLUMN CaixaPostalDaTransportadora VARCHAR(35);
ALTER TABLE OCORRENCIACLIENTE ADD COLUMN Doccob VARCHAR(10);
ALTER TABLE OCORRENCIACLIENTE ADD COLUMN Concob VARCHAR(10);
ALTER TABLE OCORRENCIACLIENTE ADD COLUMN Ocoren VARCHAR(10);
ALTER TABLE OCORRENCIACLIENTE ADD COLUMN Conemb VARCHAR(10);
ALTER TABLE OCORRENCIACLIENTE ADD COLUMN Diretorio VARCHAR(300);
ALTER TABLE OCORRENCIACLIENTE ADD COLUMN LayoutNotFis VARCHAR(20);
ALTER TABLE OCORRENCIACLIENTE ADD COLUMN LayoutConemb VARCHAR(20);
ALTER TABLE OCORRENCIACLIENTE ADD COLUMN LayoutDocCob VARCHAR(20);
ALTER TABLE OCORRENCIACLIENTE ADD COLUMN LayoutConCob VARCHAR(20);
ALTER TABLE OCORRENCIACLIENTE ADD COLUMN LayoutOcoren VARCHAR(20);

-- One row per received file, keyed by the server's moment of the import.
CREATE TABLE EDIARQUIVO (
    Chave VARCHAR(20) NOT NULL,
    TipoDeArquivo VARCHAR(20),
    NomeDoArquivo VARCHAR(100),
    DataImportacao DATETIME,
    ImportadoPor VARCHAR(20),
    VALIDACAO CHAR(10),
    CONSTRAINT PK_EDIARQUIVO PRIMARY KEY (Chave)
);
CREATE INDEX IX_EDIARQUIVO_DataImportacao ON EDIARQUIVO (DataImportacao);

-- Its lines as received (a NOTFIS 1.0 file's already converted).
CREATE TABLE EDIARQUIVOMOVIMENTO (
    Chave VARCHAR(20) NOT NULL,
    SequenciaLinha VARCHAR(5) NOT NULL,
    Linha VARCHAR(500),
    CONSTRAINT PK_EDIARQUIVOMOVIMENTO PRIMARY KEY (Chave, SequenciaLinha)
);

-- The record tables: each row keyed by its file and the sequences of its ancestors and its own,
-- its columns those of edi/import/layouts, in their order.
-- NOTFIS
CREATE TABLE EDINOTFIS30AREG000 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02IDRemetente VARCHAR(35),
    C03IDDestinatario VARCHAR(35),
    C04Data VARCHAR(6),
    C05Hora VARCHAR(4),
    C06IDIntercambio VARCHAR(12),
    C07Filler VARCHAR(145),
    CONSTRAINT PK_EDINOTFIS30AREG000 PRIMARY KEY (Chave, Sequencia000)
);
CREATE TABLE EDINOTFIS30AREG310 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia310 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02IDDocumento VARCHAR(14),
    C03Filler VARCHAR(223),
    CONSTRAINT PK_EDINOTFIS30AREG310 PRIMARY KEY (Chave, Sequencia000, Sequencia310)
);
CREATE TABLE EDINOTFIS30AREG311 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia310 VARCHAR(5) NOT NULL,
    Sequencia311 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02Cnpj VARCHAR(20),
    C03Inscricao VARCHAR(15),
    C04Endereco VARCHAR(35),
    C05Cidade VARCHAR(60),
    C06Cep VARCHAR(9),
    C07Estado VARCHAR(9),
    C08DataDeEmbarque DATETIME,
    C09NomeEmbarcadora VARCHAR(40),
    C10Filler VARCHAR(67),
    SituacaoDoRegistro VARCHAR(25),
    CONSTRAINT PK_EDINOTFIS30AREG311 PRIMARY KEY (Chave, Sequencia000, Sequencia310, Sequencia311)
);
CREATE TABLE EDINOTFIS30AREG312 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia310 VARCHAR(5) NOT NULL,
    Sequencia311 VARCHAR(5) NOT NULL,
    Sequencia312 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02RazaoSocial VARCHAR(40),
    C03Cnpj VARCHAR(20),
    C04Inscricao VARCHAR(15),
    C05Endereco VARCHAR(40),
    C06Bairro VARCHAR(20),
    C07Cidade VARCHAR(60),
    C08Cep VARCHAR(9),
    C09CodigoDoMunicipio VARCHAR(9),
    C10Estado VARCHAR(9),
    C11AreaDeFrete VARCHAR(4),
    C12Fone VARCHAR(35),
    C13TipoIDDestinatario VARCHAR(1),
    C14Filler VARCHAR(6),
    SituacaoDoRegistro VARCHAR(25),
    CONSTRAINT PK_EDINOTFIS30AREG312 PRIMARY KEY (Chave, Sequencia000, Sequencia310, Sequencia311, Sequencia312)
);
CREATE TABLE EdiNotFis30AReg313 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia310 VARCHAR(5) NOT NULL,
    Sequencia311 VARCHAR(5) NOT NULL,
    Sequencia312 VARCHAR(5) NOT NULL,
    Sequencia313 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02Romaneio VARCHAR(15),
    C03CodigoDaRota VARCHAR(7),
    C04MeioDeTransporte VARCHAR(1),
    C05TipoDeTransporte VARCHAR(1),
    C06TipoDeCarga VARCHAR(1),
    C07CondicaoDoFrete VARCHAR(1),
    C08SerieDaNotaFiscal VARCHAR(3),
    C09NumeoDaNotaFiscal VARCHAR(8),
    C10DataDeEmissao DATETIME,
    C11Natuareza VARCHAR(15),
    C12Especie VARCHAR(15),
    C13Volumes FLOAT,
    C14ValorDaNota FLOAT,
    C15Peso FLOAT,
    C16PesoCubado FLOAT,
    C17IncidenciaDeIcms VARCHAR(1),
    C18SeguroJaEfetuado VARCHAR(1),
    C19ValorDoSeguro FLOAT,
    C20ValorASerCobrado FLOAT,
    C21PlacaVeiculo VARCHAR(7),
    C22PlanoDeCargaRapida VARCHAR(1),
    C23ValorDoFretePeso FLOAT,
    C24ValorDoFreteValor FLOAT,
    C25ValorTotalDasTaxas FLOAT,
    C26ValorTotalDoFrete FLOAT,
    C27AcaoDoDocumento VARCHAR(1),
    C28ValorDoIcms FLOAT,
    C29ValorDoIcmsRetido FLOAT,
    C30IdentificacaoDeBonificacao VARCHAR(1),
    C31Filler VARCHAR(2),
    CONSTRAINT PK_EdiNotFis30AReg313 PRIMARY KEY (Chave, Sequencia000, Sequencia310, Sequencia311, Sequencia312, Sequencia313)
);
CREATE TABLE EDINOTFIS30AREG314 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia310 VARCHAR(5) NOT NULL,
    Sequencia311 VARCHAR(5) NOT NULL,
    Sequencia312 VARCHAR(5) NOT NULL,
    Sequencia313 VARCHAR(5) NOT NULL,
    Sequencia314 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02Volumes1 FLOAT,
    C03Especie1 VARCHAR(15),
    C04Produto1 VARCHAR(30),
    C05Volumes2 FLOAT,
    C06Especie2 VARCHAR(15),
    C07Produto2 VARCHAR(30),
    C08Volumes3 FLOAT,
    C09Especie3 VARCHAR(15),
    C10Produto3 VARCHAR(30),
    C11Volumes4 FLOAT,
    C12Especie4 VARCHAR(15),
    C13Produto4 VARCHAR(30),
    C14Filler VARCHAR(29),
    CONSTRAINT PK_EDINOTFIS30AREG314 PRIMARY KEY (Chave, Sequencia000, Sequencia310, Sequencia311, Sequencia312, Sequencia313, Sequencia314)
);
CREATE TABLE EDINOTFIS30AREG315 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia310 VARCHAR(5) NOT NULL,
    Sequencia311 VARCHAR(5) NOT NULL,
    Sequencia312 VARCHAR(5) NOT NULL,
    Sequencia313 VARCHAR(5) NOT NULL,
    Sequencia315 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02RazaoSocial VARCHAR(40),
    C03Cnpj VARCHAR(20),
    C04Inscricao VARCHAR(15),
    C05Endereco VARCHAR(40),
    C06Bairro VARCHAR(20),
    C07Cidade VARCHAR(60),
    C08Cep VARCHAR(9),
    C09CodigoDoMuninipio VARCHAR(9),
    C10Estado VARCHAR(9),
    C11Fone VARCHAR(35),
    C12Filler VARCHAR(11),
    SituacaoDoRegistro VARCHAR(25),
    CONSTRAINT PK_EDINOTFIS30AREG315 PRIMARY KEY (Chave, Sequencia000, Sequencia310, Sequencia311, Sequencia312, Sequencia313, Sequencia315)
);
CREATE TABLE EDINOTFIS30AREG316 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia310 VARCHAR(5) NOT NULL,
    Sequencia311 VARCHAR(5) NOT NULL,
    Sequencia312 VARCHAR(5) NOT NULL,
    Sequencia313 VARCHAR(5) NOT NULL,
    Sequencia316 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02RazaoSocial VARCHAR(40),
    C03Cnpj VARCHAR(20),
    C04Inscricao VARCHAR(15),
    C05Endereco VARCHAR(40),
    C06Bairro VARCHAR(20),
    C07Cidade VARCHAR(60),
    C08Cep VARCHAR(9),
    C09CodigoDoMunicipio VARCHAR(9),
    C10Estado VARCHAR(9),
    C11AreaDeFrete VARCHAR(4),
    C12Fone VARCHAR(35),
    C13Filler VARCHAR(7),
    SituacaoDoRegistro VARCHAR(25),
    CONSTRAINT PK_EDINOTFIS30AREG316 PRIMARY KEY (Chave, Sequencia000, Sequencia310, Sequencia311, Sequencia312, Sequencia313, Sequencia316)
);
CREATE TABLE EDINOTFIS30AREG317 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia310 VARCHAR(5) NOT NULL,
    Sequencia311 VARCHAR(5) NOT NULL,
    Sequencia312 VARCHAR(5) NOT NULL,
    Sequencia313 VARCHAR(5) NOT NULL,
    Sequencia317 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02RazaoSocial VARCHAR(40),
    C03Cnpj VARCHAR(20),
    C04Inscricao VARCHAR(15),
    C05Endereco VARCHAR(40),
    C06Bairro VARCHAR(20),
    C07Cidade VARCHAR(60),
    C08Cep VARCHAR(9),
    C09CodigoDoMunicipio VARCHAR(9),
    C10Estado VARCHAR(9),
    C11Fone VARCHAR(35),
    C12Filler VARCHAR(11),
    SituacaoDoRegistro VARCHAR(25),
    CONSTRAINT PK_EDINOTFIS30AREG317 PRIMARY KEY (Chave, Sequencia000, Sequencia310, Sequencia311, Sequencia312, Sequencia313, Sequencia317)
);
CREATE TABLE EDINOTFIS30AREG318 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia310 VARCHAR(5) NOT NULL,
    Sequencia318 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02ValorDasNotasFiscais FLOAT,
    C03PesoDasNotasFiscais FLOAT,
    C04PesoCubadoDasNotasFiscais FLOAT,
    C05QuantidadeDeVolumes FLOAT,
    C06ValorTotalASerCobrado FLOAT,
    C07ValorTotalDoSeguro FLOAT,
    C08Filler VARCHAR(147),
    CONSTRAINT PK_EDINOTFIS30AREG318 PRIMARY KEY (Chave, Sequencia000, Sequencia310, Sequencia318)
);

-- RELPEN
CREATE TABLE EDIRELPENREG000 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02IDRemetente VARCHAR(35),
    C03IDDestinatario VARCHAR(35),
    C04Data VARCHAR(6),
    C05Hora VARCHAR(4),
    C06IDIntercambio VARCHAR(12),
    CONSTRAINT PK_EDIRELPENREG000 PRIMARY KEY (Chave, Sequencia000)
);
CREATE TABLE EDIRELPENREG370 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia370 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02IDDocumento VARCHAR(14),
    C03Filler VARCHAR(78),
    CONSTRAINT PK_EDIRELPENREG370 PRIMARY KEY (Chave, Sequencia000, Sequencia370)
);
CREATE TABLE EDIRELPENREG371 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia370 VARCHAR(5) NOT NULL,
    Sequencia371 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02Cnpj VARCHAR(20),
    C03DataGeracao DATETIME,
    C04RazaoSocial VARCHAR(40),
    C05Filler VARCHAR(29),
    CONSTRAINT PK_EDIRELPENREG371 PRIMARY KEY (Chave, Sequencia000, Sequencia370, Sequencia371)
);
CREATE TABLE EDIRELPENREG372 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia370 VARCHAR(5) NOT NULL,
    Sequencia371 VARCHAR(5) NOT NULL,
    Sequencia372 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02SerieDaNotaFiscal VARCHAR(3),
    C03NumeroDaNotaFiscal VARCHAR(8),
    C04DataDeEmissao DATETIME,
    C05NumedoDiasAtraso INTEGER,
    C06Filler VARCHAR(70),
    CONSTRAINT PK_EDIRELPENREG372 PRIMARY KEY (Chave, Sequencia000, Sequencia370, Sequencia371, Sequencia372)
);

-- PREFAT
CREATE TABLE EDIPREFATREG000 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02IDRemetente VARCHAR(35),
    C03IDDestinatario VARCHAR(35),
    C04Data VARCHAR(6),
    C05Hora VARCHAR(4),
    C06IDIntercambio VARCHAR(12),
    C07Filler VARCHAR(105),
    CONSTRAINT PK_EDIPREFATREG000 PRIMARY KEY (Chave, Sequencia000)
);
CREATE TABLE EDIPREFATREG390 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia390 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02IDDocumento VARCHAR(14),
    C03Filler VARCHAR(183),
    CONSTRAINT PK_EDIPREFATREG390 PRIMARY KEY (Chave, Sequencia000, Sequencia390)
);
CREATE TABLE EDIPREFATREG391 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia390 VARCHAR(5) NOT NULL,
    Sequencia391 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02Cnpj VARCHAR(20),
    C03Inscricao VARCHAR(15),
    C04RazaoSocial VARCHAR(40),
    C05Filler VARCHAR(127),
    CONSTRAINT PK_EDIPREFATREG391 PRIMARY KEY (Chave, Sequencia000, Sequencia390, Sequencia391)
);
CREATE TABLE EDIPREFATREG392 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia390 VARCHAR(5) NOT NULL,
    Sequencia391 VARCHAR(5) NOT NULL,
    Sequencia392 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02IDPreFatura VARCHAR(20),
    C03DataEmissao DATETIME,
    C04DataParaPagamento DATETIME,
    C05QuantidadeDocumentos INTEGER,
    C06ValorTotalPreFatura FLOAT,
    C07AcaoDocumento VARCHAR(1),
    C08Filler VARCHAR(141),
    CONSTRAINT PK_EDIPREFATREG392 PRIMARY KEY (Chave, Sequencia000, Sequencia390, Sequencia391, Sequencia392)
);
CREATE TABLE EDIPREFATREG393 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia390 VARCHAR(5) NOT NULL,
    Sequencia391 VARCHAR(5) NOT NULL,
    Sequencia392 VARCHAR(5) NOT NULL,
    Sequencia393 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02Cnpj VARCHAR(20),
    C03SerieDocumentoEmbarcador VARCHAR(5),
    C04IDDocumentoEmbarcador VARCHAR(20),
    C05DataDeEmissaoEmbarcador DATETIME,
    C06SerieDoConhecimento VARCHAR(5),
    C07NumeroDoConhecimento VARCHAR(12),
    C08DataEmissaoConhecimento DATETIME,
    C09CnpjLocalOrigem VARCHAR(20),
    C10CnpjDestinatario VARCHAR(20),
    C11CnpjOuCpf VARCHAR(1),
    C12ValorFreteEmbarcador FLOAT,
    C13TotalFreteConhecimento FLOAT,
    C14TipoDeDiferenca VARCHAR(1),
    C15ValorDaDiferenca FLOAT,
    C16IDDocumentoEmbarcador VARCHAR(15),
    C17Filler VARCHAR(32),
    CONSTRAINT PK_EDIPREFATREG393 PRIMARY KEY (Chave, Sequencia000, Sequencia390, Sequencia391, Sequencia392, Sequencia393)
);
CREATE TABLE EDIPREFATREG394 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia390 VARCHAR(5) NOT NULL,
    Sequencia391 VARCHAR(5) NOT NULL,
    Sequencia392 VARCHAR(5) NOT NULL,
    Sequencia393 VARCHAR(5) NOT NULL,
    Sequencia394 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02FretePeso FLOAT,
    C03Cat FLOAT,
    C04Itr FLOAT,
    C05Pedagio FLOAT,
    C06Outros FLOAT,
    C07Desconto FLOAT,
    C08Gris FLOAT,
    C09PercentualIss FLOAT,
    C10ValorDoIss FLOAT,
    C11BaseDeCalculo FLOAT,
    C12PercentualIcms FLOAT,
    C13ValorDoIcms FLOAT,
    C14FreteValor FLOAT,
    C15Despacho FLOAT,
    C16Peso FLOAT,
    CONSTRAINT PK_EDIPREFATREG394 PRIMARY KEY (Chave, Sequencia000, Sequencia390, Sequencia391, Sequencia392, Sequencia393, Sequencia394)
);
CREATE TABLE EDIPREFATREG395 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia390 VARCHAR(5) NOT NULL,
    Sequencia395 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02ValorDasPreFaturas FLOAT,
    C03QuantidadeDePreFaturas FLOAT,
    C04Filler VARCHAR(167),
    CONSTRAINT PK_EDIPREFATREG395 PRIMARY KEY (Chave, Sequencia000, Sequencia390, Sequencia395)
);

-- RELCON
CREATE TABLE EDIRELCONREG000 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02IDRemetente VARCHAR(35),
    C03IDDestinatario VARCHAR(35),
    C04Data VARCHAR(6),
    C05Hora VARCHAR(6),
    C06IDIntercambio VARCHAR(12),
    CONSTRAINT PK_EDIRELCONREG000 PRIMARY KEY (Chave, Sequencia000)
);
CREATE TABLE EDIRELCONREG380 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia380 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02IDDocumento VARCHAR(14),
    C03Filler VARCHAR(78),
    CONSTRAINT PK_EDIRELCONREG380 PRIMARY KEY (Chave, Sequencia000, Sequencia380)
);
CREATE TABLE EDIRELCONREG381 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia380 VARCHAR(5) NOT NULL,
    Sequencia381 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02Cnpj VARCHAR(20),
    C03DataDaGeracao VARCHAR(10),
    C04NomeDaEmbarcadora VARCHAR(40),
    C05Filler VARCHAR(29),
    CONSTRAINT PK_EDIRELCONREG381 PRIMARY KEY (Chave, Sequencia000, Sequencia380, Sequencia381)
);
CREATE TABLE EDIRELCONREG382 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia380 VARCHAR(5) NOT NULL,
    Sequencia381 VARCHAR(5) NOT NULL,
    Sequencia382 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02DataProcessamento DATETIME,
    C03IDIntercambio VARCHAR(14),
    C04DataDoIntercambio DATETIME,
    C05CodigoDeRetorno VARCHAR(3),
    C06Complemento VARCHAR(20),
    C07Filler VARCHAR(39),
    CONSTRAINT PK_EDIRELCONREG382 PRIMARY KEY (Chave, Sequencia000, Sequencia380, Sequencia381, Sequencia382)
);
CREATE TABLE EDIRELCONREG383 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia380 VARCHAR(5) NOT NULL,
    Sequencia381 VARCHAR(5) NOT NULL,
    Sequencia382 VARCHAR(5) NOT NULL,
    Sequencia383 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02NotaFiscal VARCHAR(8),
    C03SerieDaNota VARCHAR(3),
    C04DataOcorrencia DATETIME,
    C05CodigoDeRetorno VARCHAR(3),
    C06Complemento VARCHAR(20),
    C07Filler VARCHAR(50),
    CONSTRAINT PK_EDIRELCONREG383 PRIMARY KEY (Chave, Sequencia000, Sequencia380, Sequencia381, Sequencia382, Sequencia383)
);
CREATE TABLE EDIRELCONREG384 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia380 VARCHAR(5) NOT NULL,
    Sequencia381 VARCHAR(5) NOT NULL,
    Sequencia382 VARCHAR(5) NOT NULL,
    Sequencia384 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02FilialOrigem VARCHAR(10),
    C03SerieDoConhecimento VARCHAR(5),
    C04NumeroDoConhecimento VARCHAR(12),
    C05DataEmissao DATETIME,
    C06CodigoDeRetorno VARCHAR(3),
    C07Complemento VARCHAR(20),
    C08Filler VARCHAR(34),
    CONSTRAINT PK_EDIRELCONREG384 PRIMARY KEY (Chave, Sequencia000, Sequencia380, Sequencia381, Sequencia382, Sequencia384)
);
CREATE TABLE EDIRELCONREG385 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia380 VARCHAR(5) NOT NULL,
    Sequencia381 VARCHAR(5) NOT NULL,
    Sequencia382 VARCHAR(5) NOT NULL,
    Sequencia384 VARCHAR(5) NOT NULL,
    Sequencia385 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02NumeroDaNotaFiscal VARCHAR(8),
    C03SerieDaNotaFiscal VARCHAR(3),
    C04CodigoDeRetorno VARCHAR(3),
    C05Complemento VARCHAR(20),
    C06Filler VARCHAR(58),
    CONSTRAINT PK_EDIRELCONREG385 PRIMARY KEY (Chave, Sequencia000, Sequencia380, Sequencia381, Sequencia382, Sequencia384, Sequencia385)
);
CREATE TABLE EDIRELCONREG386 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia380 VARCHAR(5) NOT NULL,
    Sequencia381 VARCHAR(5) NOT NULL,
    Sequencia382 VARCHAR(5) NOT NULL,
    Sequencia386 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02FilialOrigem VARCHAR(10),
    C03TipoDeCobranca VARCHAR(1),
    C04SerieDaFatura VARCHAR(3),
    C05NumeroDaFatura VARCHAR(10),
    C06DataDeEmissao DATETIME,
    C07DataDeVencimento DATETIME,
    C08CodigoDeRetorno VARCHAR(3),
    C09Complemento VARCHAR(20),
    C10Filler VARCHAR(29),
    CONSTRAINT PK_EDIRELCONREG386 PRIMARY KEY (Chave, Sequencia000, Sequencia380, Sequencia381, Sequencia382, Sequencia386)
);
CREATE TABLE EDIRELCONREG387 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia380 VARCHAR(5) NOT NULL,
    Sequencia381 VARCHAR(5) NOT NULL,
    Sequencia382 VARCHAR(5) NOT NULL,
    Sequencia386 VARCHAR(5) NOT NULL,
    Sequencia387 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02FilialOrigem VARCHAR(10),
    C03SerieDoConhecimento VARCHAR(5),
    C04NumeroDoConhecimento VARCHAR(12),
    C05CodigoDeRetorno VARCHAR(3),
    C06Complemento VARCHAR(20),
    C07Filler VARCHAR(42),
    CONSTRAINT PK_EDIRELCONREG387 PRIMARY KEY (Chave, Sequencia000, Sequencia380, Sequencia381, Sequencia382, Sequencia386, Sequencia387)
);
CREATE TABLE EDIRELCONREG388 (
    Chave VARCHAR(20) NOT NULL,
    Sequencia000 VARCHAR(5) NOT NULL,
    Sequencia380 VARCHAR(5) NOT NULL,
    Sequencia381 VARCHAR(5) NOT NULL,
    Sequencia382 VARCHAR(5) NOT NULL,
    Sequencia386 VARCHAR(5) NOT NULL,
    Sequencia387 VARCHAR(5) NOT NULL,
    Sequencia388 VARCHAR(5) NOT NULL,
    C01IDRegistro VARCHAR(3),
    C02NumeroDaNotaFiscal VARCHAR(8),
    C03SerieDaNotaFiscal VARCHAR(3),
    C04CodigoDeRetorno VARCHAR(3),
    C05Complemento VARCHAR(20),
    C06Filler VARCHAR(58),
    CONSTRAINT PK_EDIRELCONREG388 PRIMARY KEY (Chave, Sequencia000, Sequencia380, Sequencia381, Sequencia382, Sequencia386, Sequencia387, Sequencia388)
);

-- DHL
CREATE TABLE EdiDHLReg000 (
    Chave CHAR(20) NOT NULL,
    C01TipoDeRegistro VARCHAR(3),
    C02IdentificadorRemetente VARCHAR(35),
    C03IdentificadorDestinatario VARCHAR(35),
    C04Data DATETIME,
    C05Hora VARCHAR(5),
    C06IdentificadorDeIntercabio VARCHAR(13),
    CONSTRAINT PK_EdiDHLReg000 PRIMARY KEY (Chave)
);
CREATE TABLE EdiDHLReg001 (
    Chave CHAR(20) NOT NULL,
    Sequencia001 CHAR(5) NOT NULL,
    C01TipoDeRegistro VARCHAR(3),
    C02CodigoDoDeposito VARCHAR(5),
    C03NomeDoCliente VARCHAR(14),
    C04CodigoDaTransportadora VARCHAR(3),
    C05CnpjTranportadora VARCHAR(20),
    C06NUmeroDaPreFatura VARCHAR(7),
    C07TipoDeFrete VARCHAR(1),
    C08ModalidadeDoFrete VARCHAR(1),
    C09TipoDeFreteUrbano VARCHAR(1),
    C10DataDeVencimento VARCHAR(10),
    C11ValorDoFrete FLOAT,
    C12DataInicioFechamento DATETIME,
    C13DataFimFechamento DATETIME,
    C14CnpjDoFornecedor VARCHAR(20),
    C15ValorDoBloqueio FLOAT,
    C16ValorDoDesbloqueio FLOAT,
    CONSTRAINT PK_EdiDHLReg001 PRIMARY KEY (Chave, Sequencia001)
);
CREATE TABLE EdiDHLReg002 (
    Chave CHAR(20) NOT NULL,
    Sequencia001 CHAR(5) NOT NULL,
    Sequencia002 CHAR(5) NOT NULL,
    C01TipoDeRegistro VARCHAR(3),
    C02NumeroDaPreFatura VARCHAR(7),
    C03NumeroDoProtocolo VARCHAR(6),
    C04NumeroDaChapa VARCHAR(7),
    C05DataReferenciaDeSaida DATETIME,
    C06Regiao VARCHAR(5),
    C07Volume FLOAT,
    C08Peso FLOAT,
    C09ValorBruto FLOAT,
    C10ValorDoFrete FLOAT,
    C11ValorDoFretePeso FLOAT,
    C12ValorDaTaxa FLOAT,
    C13ValorDoTributo FLOAT,
    C14ValorDoPedagio FLOAT,
    C15ValorDoAdeme FLOAT,
    C16ValorDoIcms FLOAT,
    C17ValorTotal FLOAT,
    C18TipoDeFrete VARCHAR(1),
    C19ModalidadeDoFrete VARCHAR(1),
    C20TipoDeFreteUrbano VARCHAR(1),
    CONSTRAINT PK_EdiDHLReg002 PRIMARY KEY (Chave, Sequencia001, Sequencia002)
);
CREATE TABLE EdiDHLReg003 (
    Chave CHAR(20) NOT NULL,
    Sequencia001 CHAR(5) NOT NULL,
    Sequencia003 CHAR(5) NOT NULL,
    C01TipoDeRegistro VARCHAR(3),
    C02NumeroDaPreFatura VARCHAR(7),
    C03TipoDeFrete VARCHAR(1),
    C04MOdalidadeDoFrete VARCHAR(1),
    C05TipoDeFreteUrbano VARCHAR(1),
    C06NumeroDaNofaFiscal VARCHAR(8),
    C07SerieDaNotaFiscal VARCHAR(3),
    C08DataEmissaoDaNotaFiscal DATETIME,
    C09PesoDaNotaFiscal FLOAT,
    C10ValorDaMercadoria FLOAT,
    C11NumeroDoRoteiro VARCHAR(10),
    C12NumeroDoProtocolo VARCHAR(6),
    C13CnpjDoClienteDestino VARCHAR(20),
    C14VolumeCubico FLOAT,
    C15NomeDoCliente VARCHAR(30),
    C16CidadeDoClienteDestino VARCHAR(30),
    CONSTRAINT PK_EdiDHLReg003 PRIMARY KEY (Chave, Sequencia001, Sequencia003)
);
CREATE INDEX IX_EdiNotFis30AReg313_Nota ON EdiNotFis30AReg313 (C09NumeoDaNotaFiscal);

-- The CNPJs (or CNPJ roots) that the installation's rules name: a rule reads its values by name,
-- and a rule with no row applies to nobody.
CREATE TABLE CnpjDaRegra (
    Regra VARCHAR(40) NOT NULL,
    Sequencia INTEGER NOT NULL,
    Cnpj VARCHAR(20),
    CONSTRAINT PK_CnpjDaRegra PRIMARY KEY (Regra, Sequencia)
);
