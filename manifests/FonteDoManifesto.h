#pragma once
// The screens' side of loading a bill onto a manifest: look-ups through the generic provider,
// making a bill available through the server, the manifest's bill rows, questions and messages
// through the message sink. Shared by the manifest emission and MDF-e emission screens.

#include "manifests/CarregaConhecimentos.h"

#include <QStringList>
#include <functional>

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::manifests {

class FonteDoManifesto : public FonteDaInclusao, public FonteDaNota {
public:
    // `conhecimentos`: the current manifest's bill rows; `copiados`: the look-up columns copied
    // onto a new row (beside the manifest's four keys and Usuario).
    FonteDoManifesto(remote::ConnectionBroker *operacional, data::ClientDataSet *conhecimentos, QStringList copiados);

    // Set by the screen for each addition.
    std::optional<ConsultaDoConhecimento> busca;
    std::function<std::optional<double>()> total;
    std::function<bool()> aplica;   // ApplyUpdates of the packet; false when a row was refused

    std::optional<double> totalSegurado() override;
    std::optional<ConhecimentoLido> procura() override;
    void disponibiliza(const ConhecimentoLido &c, const QString &filialDestino) override;
    bool estaNoManifesto(const ManifestoAtual &m, const ConhecimentoLido &c) override;
    bool pergunta(const QString &texto) override;
    void informa(const QString &texto) override;
    bool grava(const ManifestoAtual &m, const ConhecimentoLido &c) override;
    std::optional<EmbarqueDaViagem> embarqueDaViagem(const QString &filialLancamento, const QString &controle) override;

    QList<NotaAguardando> notas(const QString &numero, const QString &cnpj, const QString &filial) override;
    std::optional<ConhecimentoLido> conhecimentoDaNota(const NotaAguardando &n) override;

private:
    remote::ConnectionBroker *m_operacional;
    data::ClientDataSet *m_conhecimentos;
    QStringList m_copiados;
};

} // namespace cv::manifests
