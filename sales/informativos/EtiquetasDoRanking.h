#pragma once
// "Impressão de Etiquetas com Base no Ranking": address labels for the clients billed most in a
// period, two across, thirteen rows a page. The labels keep the old screen's positions in units
// of 1/144 inch (one text line is 24 units, six lines an inch), so they keep their size on any
// printer.

#include "platform/print/PageModel.h"
#include "shell/MolduraDosRelatorios.h"

#include <QList>
#include <QString>

class QDateEdit;
class QLineEdit;

namespace cv::remote { class ConnectionBroker; }

namespace cv::sales {

struct EtiquetaDoRanking {
    QString razaoSocial, tipoDeEndereco, endereco, numero, cidade, uf, cep, contato;
};

// The labels of `linhas` while fewer than `quantidade` are taken: the first of each pair on the
// left, the next on the right; a new page after the thirteenth row.
print::PageDocument paginasDasEtiquetasDoRanking(const QList<EtiquetaDoRanking> &linhas, int quantidade);

class TForm_Etiqueta : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_Etiqueta(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    QDateEdit *DateTimePicker_Inicial, *DateTimePicker_Final;
    QLineEdit *Edit_Quantidade;

    std::optional<print::PageDocument> MontaRelatorio() override;

private:
    remote::ConnectionBroker *m_licenca;
};

} // namespace cv::sales
