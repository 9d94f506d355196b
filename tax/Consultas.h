#pragma once
// The statements of the tax files, in the common dialect of both engines: every value a
// parameter, the period's last day whole (shell::parametrosDoPeriodo). A test prepares each on
// SQLite and PostgreSQL.
#include <QString>

namespace cv::tax::consulta {

// The declarant: the branch with its company's legal name; a branch without a registration is
// exempt.
inline constexpr auto DeclaranteSintegra =
    "Select Emp.RazaoSocial, Fil.Cnpj, Coalesce(Fil.Inscricao, 'ISENTO') Inscricao, Fil.Endereco, Fil.Numero, Fil.Bairro,"
    " Fil.Cidade, Fil.Cep, Fil.Uf, Fil.Fax, Fil.Fone from Filial Fil inner join Empresa Emp on (Emp.Empresa=Fil.Empresa)"
    " where Fil.Filial=:Filial";

// Every branch, for the list.
inline constexpr auto FiliaisSintegra = "Select Filial, Sigla from Filial order by Filial";

// Which operations the file declares: the first option takes every bill.
enum class Operacao { Totalidade = 0, SubstituicaoTributaria = 1, Interestaduais = 2 };

// The count of the branch's bills of the period for the wait window (parameters DataInicial,
// DataFinal, FilialLancamento).
QString contagemSintegra(Operacao operacao);
// The bills the file declares: printed or cancelled, neither "NFST" nor "MINUTA", with a number
// of their own, the payer's, sender's and receiver's registration and state beside them
// (parameters DataInicial, DataFinal, FilialLancamento, SerieNfst, SerieMinuta, Cancelado,
// Impresso; with `semRemetente`, also RemetenteExcluido for the one installation's exclusions).
QString conhecimentosSintegra(Operacao operacao, bool semRemetente);
// The invoices those bills carry, in the same order, one statement for the whole selection.
QString notasSintegra(Operacao operacao, bool semRemetente);

// The CTRC movement file: each bill and invoice pair of the branch's period and series, the
// invoices joined on the bill's origin branch, sender and receiver required, every status
// (parameters Inicio, Fim, Filial, Serie).
inline constexpr auto MovimentoDeConhecimentos =
    "Select Cnh.DataDeEmissao, Cnh.SerieDoConhecimento, Cnh.Conhecimento, Cnh.Cfop, (Select Sum(N2.ValorDaNota) from"
    " ConhecimentoNotaFiscal N2 where N2.FilialLancamento=Cnh.FilialOrigem and N2.Controle=Cnh.Controle) ValorTotalNota,"
    " Cnh.FreteBaseDeCalculo, Cnh.FreteAliquotaIcms, Cnh.FreteIcms, Cnh.CnpjRemetente, Rem.Inscricao RemInscricao, Rem.Uf RemUF,"
    " Rem.Cidade RemCidade, Cnh.CnpjDestinatario, Des.Inscricao DesInscricao, Des.Uf DesUf, Des.Cidade DesCidade, Cnh.FreteTotal,"
    " Cnh.CifFob, Nf.NotaFiscal, Cnh.ClasseCfop from Conhecimento Cnh inner join ConhecimentoNotaFiscal Nf on"
    " (Nf.FilialLancamento=Cnh.FilialOrigem and Nf.Controle=Cnh.Controle) inner join Cliente Rem on (Rem.Cnpj=Cnh.CnpjRemetente)"
    " inner join Cliente Des on (Des.Cnpj=Cnh.CnpjDestinatario) where Cnh.DataDeEmissao >= :Inicio and Cnh.DataDeEmissao <= :Fim"
    " and Cnh.FilialOrigem=:Filial and Cnh.SerieDoConhecimento=:Serie order by Cnh.FilialLancamento, Cnh.Controle, Nf.NotaFiscal";

// The ICMS report: the branch's address on every page.
inline constexpr auto FilialDoIcms =
    "Select Cnpj, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep from Filial where Filial=:Filial";
// The payer typed on the screen (the licence broker's client table).
inline constexpr auto ClienteDoIcms = "Select RazaoSocial from Cliente where Cnpj=:Cnpj";
// The bills the ICMS report lists: the branch's period of one series (an empty series is the
// bills without one), their collection and delivery cities and payer by inner joins; with
// `umPagador`, only the payer Cnpj. `ordem` is the order's clause.
QString conhecimentosDoIcms(bool umPagador, const QString &ordem);
// The credit statement: the branch's company and address.
inline constexpr auto FilialDoCredito =
    "Select Emp.RazaoSocial, Fil.Cnpj, Fil.TipoDeEndereco, Fil.Endereco, Fil.Numero, Fil.Cidade, Fil.Uf, Fil.Inscricao from Filial Fil"
    " left join Empresa Emp on (Emp.Empresa=Fil.Empresa) where Fil.Filial=:Filial";
// Its bills: the branch's period without CFOP 351, with their payer (inner join), by issue and
// number; with `umaSerie`, only the series Serie (parameters Filial, Inicio, Fim[, Serie]).
QString conhecimentosDoCredito(bool umaSerie);
// The invoices' value of each bill of that selection (FilialLancamento, Controle, ValorDaNota).
QString notasDoIcms(bool umPagador);

}  // namespace cv::tax::consulta
