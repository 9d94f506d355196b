#pragma once
// "Geração de Romaneio de Viagem por Grupo/Setor": a trip romaneio (the romaneio screens' base)
// filled zone by zone. "Procurar" reads the bills waiting at the branch for elsewhere (and those
// bound "FR") with their routing group and sector (DataSetProvider_RomaneioPorGrupo), shows one
// node per group and one line per Bairro with the group's running totals, and "+" appends the
// chosen node's bills with their display values. Opened from the menu row whose Form is
// "Form_GeracaoDeRomaneioPorGrupo".

#include "manifests/ArvoreDeSetores.h"
#include "manifests/BaseDoRomaneio.h"

class QTreeWidget;

namespace cv::manifests {

class TForm_GeracaoDeRomaneioPorGrupo : public BaseDoRomaneio {
    Q_OBJECT
public:
    explicit TForm_GeracaoDeRomaneioPorGrupo(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QPushButton *BitBtn_Procurar, *BitBtn_Mais;
    QTreeWidget *TreeView_Grupos;

    void Procurar();
    // "+": the selected node's bills; nothing without a selection.
    void Mais();

    // RomaneioEmEdicao
    void acrescenta(const EmbarqueDoConhecimento &c) override;
    void limpaPesquisa() override {}

private:
    QList<LinhaDoGrupo> m_linhas;
    QList<NoDoGrupo> m_nos;
};

void registraTelaDeRomaneioPorGrupo();

} // namespace cv::manifests
