#pragma once
// The file the Paraná state validator reads: a branch's printed CT-e of a period in the state
// tax file's records 10, 11, 70 (one per CT-e), 71 (one per invoice, or one blank for a CT-e
// without any) and 90 (the counts), 126 characters each, Windows-1252 with CR LF. Several
// fields of records 10, 11 and 70/71 are the installation's fixed values, kept as its data.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace cv::tax::validapr {

inline constexpr auto TelaValidaPR = "Form_ValidaPR";

// Parameters FilialLancamento, SerieDoConhecimento, SituacaoDaImpressaoDoCtrc1,
// DataDeEmissaoInicial, DataDeEmissaoFinal; both in the CT-e's order.
inline constexpr auto ConhecimentosDoValidaPR =
    "Select C.CnpjRemetente, R.Uf UfRem, R.Inscricao InscricaoRem, C.DataDeEmissao, C.Conhecimento, C.ClasseCfop, C.Cfop, C.FreteTotal,"
    " C.FreteBaseDeCalculo, C.FreteIcms, C.CifFob, C.SituacaoDaImpressaoDoCtrc from Conhecimento C left join Cliente R on"
    " (R.Cnpj=C.CnpjRemetente) where C.FilialLancamento=:FilialLancamento and C.SerieDoConhecimento=:SerieDoConhecimento and"
    " C.SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc1 and C.DataDeEmissao>=:DataDeEmissaoInicial and"
    " C.DataDeEmissao<=:DataDeEmissaoFinal order by C.Conhecimento, C.Controle";
inline constexpr auto NotasDoValidaPR =
    "Select C.CnpjRemetente, C.CnpjDestinatario, R.Uf UfRemetente, R.Inscricao InscricaoRem, D.Uf UfDestinatario, D.Inscricao"
    " InscricaoDes, C.DataDeEmissao, C.Conhecimento, N.NotaFiscal, N.ValorDaNota ValorDaNotaCNF from Conhecimento C left join"
    " ConhecimentoNotaFiscal N on (N.FilialLancamento=C.FilialLancamento and N.Controle=C.Controle) left join Cliente R on"
    " (R.Cnpj=C.CnpjRemetente) left join Cliente D on (D.Cnpj=C.CnpjDestinatario) where C.FilialLancamento=:FilialLancamento and"
    " C.SerieDoConhecimento=:SerieDoConhecimento and C.SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc1 and"
    " C.DataDeEmissao>=:DataDeEmissaoInicial and C.DataDeEmissao<=:DataDeEmissaoFinal order by C.Conhecimento, C.Controle, N.NotaFiscal";

// The installation's values, each under its key of DadoDaInstalacao.
struct DadosDoValidaPR {
    QString inscricao;              // the declarant's registration: 10 digits, 4 blanks
    QString fax;                    // 10 digits
    QString cep;                    // 8 digits
    QString contato;                // the contact's name, 28
    QString foneDoContato;          // 12 digits
    QString inscricaoDoRemetente;   // for a sender without a registration: 12 digits
    QString inscricaoDoDestinatario;   // the same for a consignee: 10 digits
};
namespace chave {
inline constexpr auto Inscricao = "ValidaPR.InscricaoEstadual";
inline constexpr auto Fax = "ValidaPR.Fax";
inline constexpr auto Cep = "ValidaPR.Cep";
inline constexpr auto Contato = "ValidaPR.Contato";
inline constexpr auto FoneDoContato = "ValidaPR.FoneDoContato";
inline constexpr auto InscricaoDoRemetente = "ValidaPR.InscricaoDoRemetente";
inline constexpr auto InscricaoDoDestinatario = "ValidaPR.InscricaoDoDestinatario";
}  // namespace chave
// The seven values through `dado` (a key's value, empty when it has none); the message naming
// the first one missing, empty when all are there.
QString leDadosDoValidaPR(const std::function<QString(const char *)> &dado, DadosDoValidaPR &d);

// The session's company and branch.
struct DeclaranteDoValidaPR {
    QString cnpj, razaoSocial, cidade, uf, tipoDeEndereco, endereco, numero, bairro;
};
struct CTeDoValidaPR {
    QString cnpjRemetente, ufRemetente, inscricaoRemetente, conhecimento, classeCfop, cfop, cifFob, situacao;
    QDate emissao;
    double frete = 0, base = 0, icms = 0;
};
struct NotaDoValidaPR {
    QString cnpjRemetente, ufRemetente, inscricaoRemetente, cnpjDestinatario, ufDestinatario, inscricaoDestinatario, conhecimento;
    QString notaFiscal;   // empty for a CT-e without invoices
    QDate emissao;
    double valor = 0;
};

// The file's lines in order: 10, 11, every 70, every 71, the three 90. Throws
// text::FixedWidthError for an amount or a number wider than its field and
// shell::ErroDeConversao for a house number that is no number: nothing is written then.
QStringList linhasDoValidaPR(const DeclaranteDoValidaPR &d, const DadosDoValidaPR &i, const QDate &inicio, const QDate &fim,
                             const QList<CTeDoValidaPR> &ctes, const QList<NotaDoValidaPR> &notas);

// The structure the validator expects, since the validator itself runs elsewhere: lines of 126
// characters ended by CR LF, records 10, 11, then 70s, 71s and three 90s counting them. Empty
// when the file holds, else what is wrong.
QString verificaArquivoValidaPR(const QByteArray &conteudo);

}  // namespace cv::tax::validapr
