#pragma once
// What the movement reports' screens share: the period with its date column ("Emissão" or
// "Cadastro"), the series check list, and the share of a total the lines print.

#include <QStringList>

class QDateEdit;
class QListWidget;
class QRadioButton;
class QWidget;

namespace cv::remote { class ConnectionBroker; }

namespace cv::reports {

// The two dates side by side with "até", then the two date columns, "Emissão" checked.
QWidget *periodoComReferencia(QWidget *tela, QDateEdit *inicio, QDateEdit *fim, QRadioButton *&emissao, QRadioButton *&cadastro);
// The series check list; `preenche` fills it with every series of the bills, none checked (a
// server error is said).
QListWidget *listaDeSeries(QWidget *tela);
void preencheSeries(QListWidget *lista, remote::ConnectionBroker *broker);
void acrescentaSerie(QListWidget *lista, const QString &serie);
QStringList seriesMarcadas(const QListWidget *lista);
// `valor` in percent of `total`; 100 where the division fails (a zero total).
inline double participacao(double valor, double total) { return total == 0 ? 100.0 : valor / total * 100.0; }

} // namespace cv::reports
