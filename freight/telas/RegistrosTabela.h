#pragma once
// The two small registers around the freight tables, on the navigator register kit:
// TForm_GrupoDeReajuste (readjustment groups, DataSetProvider_TabDeFreteGrupoReajuste on the
// licence server; group "000" is the system's own) and TForm_TabelaFreteCadastroObs (the
// standard observation lines TabelaObservacao, DataSetProvider_ObsTabelaFrete on the
// commercial server). New group keys come from the server's numbering.

#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::freight {

class TForm_GrupoDeReajuste : public ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_GrupoDeReajuste(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    // Leaving the search edit: groups whose description starts with `texto` (all when empty).
    void Pesquisa(const QString &texto);
};

class TForm_TabelaFreteCadastroObs : public ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_TabelaFreteCadastroObs(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);
};

// The next order of a type of standard line: "001" for the first, after "009" comes "010".
QString ProximaOrdemPadrao(remote::ConnectionBroker &comercial, const QString &tipo);

} // namespace cv::freight
