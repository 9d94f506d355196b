-- What the collection files (DOCCOB, CONCOB) read of an invoice besides its amounts: the
-- logistics firm's pre-invoice columns, which only the invoicing of an imported pre-invoice
-- writes (a hand-entered invoice leaves them empty).
ALTER TABLE ContaReceber ADD COLUMN NumeroDoRoteiro VARCHAR(20);
ALTER TABLE ContaReceber ADD COLUMN NumeroDoProtocolo VARCHAR(20);
ALTER TABLE ContaReceber ADD COLUMN NumeroDaPreFatura VARCHAR(20);
ALTER TABLE ContaReceber ADD COLUMN TipoDeFrete VARCHAR(10);
ALTER TABLE ContaReceber ADD COLUMN ModalidadeDoFrete VARCHAR(10);
ALTER TABLE ContaReceber ADD COLUMN TipoDeFreteUrbano VARCHAR(10);
ALTER TABLE ContaReceber ADD COLUMN NomeDoCliente VARCHAR(60);
ALTER TABLE ContaReceber ADD COLUMN CidadeDestino VARCHAR(60);
ALTER TABLE ContaReceber ADD COLUMN DataInicioFechamento DATETIME;
ALTER TABLE ContaReceber ADD COLUMN DataFimFechamento DATETIME;
ALTER TABLE ContaReceber ADD COLUMN CodigoDoDeposito VARCHAR(20);
ALTER TABLE ContaReceber ADD COLUMN CodigoDaTransportadora VARCHAR(20);
