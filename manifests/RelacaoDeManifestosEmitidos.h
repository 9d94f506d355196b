#pragma once
// "Relatório de Manifestos Emitidos" (what a branch sent) and its twin "Relatório de Manifestos
// Emitidos para Minha Filial" (what was sent to the user's branch): the server prepares the
// period's manifests (ConsultaManifestoEmitido, then DataSetProvider_ViaRel of
// ConnectionBroker_Operacional), the screen adds each manifest's figures from its bills and
// prints the listing. Opened from the menu rows whose Form is "Form_RelacaoDeManifestosEmitidos"
// and "Form_RelacaoDeManifestosEmitidosParaAFilial" (the server checks the same rights).

#include <QStringList>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::manifests {

namespace printouts { struct ManifestoDaListagem; }

enum class ListaDosEmitidos { DaFilial, ParaAFilial };

// The branch lists each listing offers by the user's rights: `filiais` are every branch's entry.
QStringList origensDosEmitidos(ListaDosEmitidos tipo, const QStringList &filiais, const QString &login, const QString &nivel,
                               const QString &entradaDaSessao);
QStringList destinosDosEmitidos(ListaDosEmitidos tipo, const QStringList &filiais, const QString &login, const QString &nivel,
                                const QString &entradaDaSessao);

class TForm_BaseDosEmitidos : public QWidget {
    Q_OBJECT
public:
    ~TForm_BaseDosEmitidos() override;

    data::ClientDataSet *ClientDataSet_ViaRel, *ClientDataSet_Figuras;
    QDateEdit *DateEdit_Inicial, *DateEdit_Final;
    QLineEdit *Edit_Serie;
    QComboBox *ComboBox_FilialOrigem, *ComboBox_FilialDestino;
    QProgressBar *ProgressBar;
    QToolButton *BitBtn_Imprimir, *BitBtn_Fechar;

    void Imprimir();

protected:
    TForm_BaseDosEmitidos(ListaDosEmitidos tipo, remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca,
                          QWidget *parent);

private:
    // The argument of a branch list: "%" for its "all" entry, otherwise the code.
    QString argumento(const QComboBox *lista, bool podeSerTodas) const;
    void somaFiguras(printouts::ManifestoDaListagem &r);

    ListaDosEmitidos m_tipo;
    remote::ConnectionBroker *m_operacional, *m_licenca;
};

class TForm_RelacaoDeManifestosEmitidos : public TForm_BaseDosEmitidos {
    Q_OBJECT
public:
    explicit TForm_RelacaoDeManifestosEmitidos(remote::ConnectionBroker *operacional = nullptr,
                                               remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
};

void registraTelaDeManifestosEmitidos();

} // namespace cv::manifests
