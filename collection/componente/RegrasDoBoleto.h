#pragma once
// The boleto screen's rules over the component, with no widget: the coded instruction text by
// bank, the instructions of a first print, the account set-up (ConfiguraComponente), one
// document of a print or of a remittance, and the detail text of the boleto's body
// (MontaDemonstrativo), one page of at most 33 rows per call.
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace cv::collection::componente {

class ContaCorrente;
class DocumentoCobranca;

// The coded instruction's description with the complement put in by the bank's marker
// ("XX", "DD", "NN"); the description itself for a complement below 1; empty for a bank
// without markers.
QString textoDaInstrucaoCodificada(const QString &banco, const QString &descricao, int complemento, const QDate &vencimento);

// The account's settings row of the screen's account list.
struct ContaDoBoleto {
    QString banco, agencia, contaCorrente;   // agency and account as listed, with "-" and digit
    QString codigoDoCedente, digitoDoCedente, carteira, aceite, descricaoEspecie;
    QString instrucao;        // the coded instruction's description
    QVariant complemento;     // its complement; null when the account has none
    QString instrucaoCodificada, instrucaoLivre01, instrucaoLivre02;
    QString nomeCedente, cnpjCedente;
};

// MontaInstrucoes: the account's coded instruction text, then its free instructions, joined
// by "<br>".
QString montaInstrucoes(const ContaDoBoleto &conta, const QDate &vencimento);

struct ConfiguracaoDaRemessa {
    QString sequencia, diretorio, arquivo;
};

// ConfiguraComponente: the account set-up by bank; the nosso-número range from the length of
// the counter text; the remittance's settings when given.
void configuraComponente(ContaCorrente &componente, const ContaDoBoleto &conta, const QString &contador, const QString &logotipo,
                         const QString &pastaDoPrograma, const ConfiguracaoDaRemessa *remessa = nullptr);

// The duplicata, its payer and its list row, as the print and the remittance read them.
struct DuplicataDoBoleto {
    QString empresa, fatura, serie, ordem;
    QString situacao;                      // SituacaoImpressaoBloqueto
    QString nossoNumero;                   // stored
    QDate emissao, vencimento;
    double saldo = 0, jurosAoDia = 0;
    QString cnpj, razaoSocial, tipoDeEndereco, endereco, numero, bairro, cidade, uf, cep;
    // the list row's instruction columns (a reprint rebuilds its text from them)
    QString descricaoInstrucaoCodificada, instrucaoCodificada, instrucaoLivre01, instrucaoLivre02;
    QVariant complementoInstrucaoCodificada;
};

// "Empresa Fatura Serie Ordem" and back; the key cut at 1-2, 4-11, 13-15, 17-23.
QString minhaChave(const DuplicataDoBoleto &d);
struct ChaveDaMinhaChave {
    QString empresa, fatura, serie, ordem;
};
ChaveDaMinhaChave chaveDaMinhaChave(const QString &minhaChave);

// AdicionaDocumento: one boleto page. `contador` is the counter read before it (the first
// print's number is that plus one); `maisPaginas` makes the value 0.
DocumentoCobranca &adicionaDocumento(ContaCorrente &componente, const ContaDoBoleto &conta, const DuplicataDoBoleto &d,
                                     qint64 contador, const QString &demonstrativo, bool maisPaginas, const QDate &hoje);

// AdicionaDocumentoRemessa: one document of the remittance file.
DocumentoCobranca &adicionaDocumentoRemessa(ContaCorrente &componente, const ContaDoBoleto &conta, const DuplicataDoBoleto &d);

// The detail text's rows.
struct ConhecimentoDoDemonstrativo {
    QString conhecimento, siglaOrigem, siglaDestino, remetente, notaFiscal, cifFob;
    double volumes = 0, peso = 0, valorDaNota = 0, freteTotal = 0;
    QVariant qtdeNF;
};
struct NotaDoDemonstrativo {
    QString notaFiscal, serie, dataCadastro, filialOrigem;
    double total = 0;
};
// Running totals between the pages of one duplicata; zero after its last page.
struct TotaisDoDemonstrativo {
    qint64 notas = 0;
    double volumes = 0, peso = 0, valorDaNota = 0, frete = 0, servicos = 0;
};
struct PaginaDoDemonstrativo {
    QString html;
    bool continua = false;   // more pages of the same duplicata follow
};

// MontaDemonstrativo: the page from `posicao` (moved past its rows). Service invoices when
// there are any, else the bills.
PaginaDoDemonstrativo montaDemonstrativo(const QList<ConhecimentoDoDemonstrativo> &conhecimentos,
                                         const QList<NotaDoDemonstrativo> &notas, qsizetype &posicao,
                                         TotaisDoDemonstrativo &totais, double desconto, const QString &obsFatura);

} // namespace cv::collection::componente
