-- The application server's own CT-e sender: the claim a server holds on a bill it is sending
-- or cancelling (which server, since when: a claim older than the sender's limit was left by a
-- stopped server and may be taken again), and the failed attempts with the time of the next
-- one, so a failing branch is retried with a growing pause.
ALTER TABLE CONHECIMENTO ADD COLUMN EnvioReservadoPor VARCHAR(80);
ALTER TABLE CONHECIMENTO ADD COLUMN EnvioReservadoEm DATETIME;
ALTER TABLE CONHECIMENTO ADD COLUMN EnvioTentativas INTEGER;
ALTER TABLE CONHECIMENTO ADD COLUMN EnvioProximaTentativa DATETIME;

-- A bill the sender found unfit to send: the checks' text is its status text, and it may be
-- corrected and handed over again.
INSERT INTO SpedErros (CodigoDoErro, Sped, DescricaoDoErro, Descricao, Categoria, ReEnvia) VALUES
    ('996', 'CT-e', 'Rejeitado na verificação antes do envio', 'Rejeitado na verificação antes do envio', 'REJEICAO', 'SIM');
