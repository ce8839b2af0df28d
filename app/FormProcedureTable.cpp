/*
 * Fills the form registry from two fixed tables. The registry is cleared first, then every
 * child-form row is registered as FormType::TForm with all its names, then every modal row as
 * FormType::TFormModal with its one name. A child row holds a list of names, so several names can
 * lead to one procedure, as the local-menu row does with six names. Rows go in exactly in the
 * order written, and the names are kept with their letters and case as they stand.
 */
#include "app/FormProcedureTable.h"

#include "browser/AlbumBasket.h"
#include "browser/BrowserProcedures.h"
#include "dialogs/AboutBox.h"
#include "dialogs/BatchRename.h"
#include "dialogs/FindImages.h"
#include "framework/FormProcedure.h"
#include "viewer/SlideShowDialog.h"
#include "viewer/ViewerFileList.h"
#include "viewer/ViewerProcedures.h"
#include "widgets/DriveFolderPicker.h"
#include "widgets/ProgressBar.h"
#include "widgets/UserTextDialog.h"

void RegisterFormProcedures()
{
    // The clear comes before any Register call, so every row below is registered after it.
    FormRegistry::Clear();
    // names is a list so that one procedure can answer to several names.
    const struct
    {
        QStringList names;
        FormProcedure procedure;
    } childForms[] = {
        {{"PixaroFORMTOPPROC"}, PixaroFORMTOPPROC},
        {{"PixaroDRVLISTFORMPROC"}, PixaroDRVLISTFORMPROC},
        {{"PixaroFORMLEFTPROC"}, PixaroFORMLEFTPROC},
        {{"PixaroFORMBOTPROC"}, PixaroFORMBOTPROC},
        {{"PixaroMENUCLASS1PROC"}, PixaroMENUCLASS1PROC},
        {{"PixaroMENUCLASS2PROC"}, PixaroMENUCLASS2PROC},
        {{"PixaroMenuClass3PROC"}, PixaroMenuClass3PROC},
        {{"PIXARODRIVELISTLOCALMENUCLASSPROC", "PIXAROPATHLISTLOCALMENUCLASSPROC", "PIXAROChangeViewLOCALMENUCLASSPROC",
          "PIXAROCopyPasteLOCALMENUCLASSPROC", "PIXAROSKINMENULOCALMENUCLASSPROC",
          "PIXAROMP3ALBUMMENULOCALMENUCLASSPROC"},
         PixaroLOCALMENUCLASSPROC},
        {{"AlbumBasketTOPFORMPROC"}, AlbumBasketTOPFORMPROC},
        {{"VIEWIMAGEFORMTOPPROC"}, VIEWIMAGEFORMTOPPROC},
        {{"VIEWIMAGEFORMBOTPROC"}, VIEWIMAGEFORMBOTPROC},
        {{"VIEWIMAGEFILELISTLOCALMENUCLASSPROC"}, VIEWIMAGEFILELISTLOCALMENUCLASSPROC},
        {{"PROGBARFORMPROC"}, PROGBARFORMPROC},
    };
    // Each row keeps its place in the table, because the header says names are compared in that
    // order.
    for (const auto& row : childForms)
        FormRegistry::Register(FormType::TForm, row.names, row.procedure);
    // A modal row needs only one name, so a plain string is enough here.
    const struct
    {
        const char* name;
        FormProcedure procedure;
    } modalForms[] = {
        {"FINDIMAGEFORMPROC", FINDIMAGEFORMPROC},     {"SLIDESHOWFORMPROC", SLIDESHOWFORMPROC},
        {"ABOUTPIXAROFORMPROC", ABOUTPIXAROFORMPROC}, {"BATCHRENAMEFORMPROC", BATCHRENAMEFORMPROC},
        {"DriveDirMSFORMPROC", DriveDirMSFORMPROC},   {"GETUSERTEXTTOPFORMPROC", GETUSERTEXTTOPFORMPROC},
    };
    // The single name is wrapped into a one-item list, the form the register call takes for every
    // row.
    for (const auto& row : modalForms)
        FormRegistry::Register(FormType::TFormModal, {row.name}, row.procedure);
}
