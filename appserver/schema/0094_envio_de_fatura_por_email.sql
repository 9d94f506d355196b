-- The address the invoice e-mails ask their readers to answer to, per branch account.
ALTER TABLE TipoDeInformacao ADD COLUMN ResponderPara VARCHAR(200);
