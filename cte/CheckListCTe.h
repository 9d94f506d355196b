#pragma once
// The pre-send check list of a CT-e batch: the verdict of each field of the bill's parties and
// invoices (a plain function the tests read) and the pages that lay one bill per A4 page.
// It changes nothing; TForm_CTeErros previews the pages for the marked rows of the batch screen.

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>
#include <functional>

namespace cv::data { class ClientDataSet; }
namespace cv::print { struct PageDocument; }

namespace cv::cte {

enum class ApuracaoDoCampo { Ok, Erro, Alerta, NaoConta };

struct LinhaDoCheckList {
    QString campo, dado, validacao, causa;
    QColor cor = Qt::black;
    ApuracaoDoCampo apuracao = ApuracaoDoCampo::Ok;
};

struct SecaoDoCheckList {
    QString titulo;
    QList<LinhaDoCheckList> linhas;
};

struct CheckListDoCTe {
    QList<SecaoDoCheckList> secoes;
    int erros = 0, alertas = 0;
    QString status;
    QColor corDoStatus;
};

// The state-registration check: 0 valid, 1 invalid; any other result decides nothing.
using ConsisteInscricao = std::function<int(const QString &inscricao, const QString &uf)>;

// The checks of one bill from its row's fields (names as the batch provider delivers them) and
// its invoice numbers in row order. Counters start at 0 for every bill.
CheckListDoCTe verificaCTe(const QVariantMap &cte, const QStringList &notas, const ConsisteInscricao &inscricao = {});

struct EmitenteDoCheckList {
    QString RazaoSocial, CnpjFilial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep;
};

struct PaginaDoCheckList {
    QString controle;
    QDateTime cadastro;
    QString observacao;
    CheckListDoCTe verificacao;
};

// One A4 portrait page per bill, 10 mm margins, every text in Courier New.
print::PageDocument paginasDoCheckList(const EmitenteDoCheckList &emitente, const QList<PaginaDoCheckList> &paginas,
                                       const QDateTime &impressoEm);

// The report's holder: never shown itself, only its preview.
class TForm_CTeErros : public QWidget {
    Q_OBJECT
public:
    explicit TForm_CTeErros(QWidget *parent = nullptr);

    int Erros = 0, Alertas = 0;

    // The pages of the rows `cte` shows (filtered to the marked ones), in its order.
    print::PageDocument QuickRep_CTeErros(data::ClientDataSet &cte);
    // The preview of those pages; returns when it closes.
    void Visualiza(data::ClientDataSet &cte);
};

} // namespace cv::cte
