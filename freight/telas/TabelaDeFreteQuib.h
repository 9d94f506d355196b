#pragma once
// TForm_TabelaDeFreteQuib ("Tabela de Frete"): every route of a client's base validity ("000")
// with the sector and branch serving its destination city and its freight value, grouped by
// branch, two routes to a line, on the text printer. Reads through the generic provider of the
// commercial server.

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QComboBox;
class QProgressBar;

namespace cv::data { class ProviderConnection; }
namespace cv::print { class TextJob; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::freight {

struct RotaDoSetor {
    QString rota, chaveDestino, setor, filial;
    double valor = 0;
};

// The routes, with branch and sector worked out; `filial` "TODAS" keeps them all, otherwise
// only those of that branch; ordered by branch and then by `ordem` ("NOME DO SETOR", "SETOR",
// "ROTA").
QList<RotaDoSetor> LeRotasPorSetor(data::ProviderConnection &c, const QString &cnpj, const QString &filial, const QString &ordem);
// Writes the pages: one branch per page group, two routes to a line, lines 7 to 60.
// `progresso`, when given, hears the number of routes written so far.
void ImprimeRotasPorSetor(print::TextJob &job, const QList<RotaDoSetor> &rotas, const std::function<void(int)> &progresso = {});

class TForm_TabelaDeFreteQuib : public QWidget {
    Q_OBJECT
public:
    explicit TForm_TabelaDeFreteQuib(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);
    void LocalizaCliente();
    bool Imprimir();

    QComboBox *ComboBox_Filial, *ComboBox_Ordem;
    QProgressBar *ProgressBar;
    QString cnpj, razaoSocial;
    std::function<QString(const QString &, const QString &, const QString &)> consultaCliente;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    remote::ConnectionBroker *m_comercial;
};

} // namespace cv::freight
